/*
 * Fills a panel that compares an ability at its present level with the next one and prices the
 * step. Set stores the card's instance id and the ability number, then draws the details and the
 * button. UpdateView looks the card up again by that id, so a redraw picks up what the data
 * manager holds now. The id 0 stands for no card, and Hide puts both values back to 0.
 */
#include "outgame/collection/cards/abil_level_up_view_v2.h"

#include <algorithm>

#include "core/tables/db_ability.h"
#include "core/tables/db_card.h"
#include "core/tables/db_lv_ability.h"
#include "core/text/level_text.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "player/card.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

void AbilLevelUpViewV2::SetClickHandlers(Callback levelUpClickHandler, Callback backClickHandler,
                                         Callback bgClickHandler) {
    if (_levelUpButtonView) _levelUpButtonView->SetClickHandler(std::move(levelUpClickHandler));
    Outgame::SetClickHandler(_back, std::move(backClickHandler));
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
}

void AbilLevelUpViewV2::Set(const std::shared_ptr<Card>& card, int abilNumber, bool onlyIfActive) {
    // A refresh of a hidden panel stops here, before the stored id or the labels change.
    if (onlyIfActive && !node()->IsActiveInTree()) return;
    if (!card) return Hide();
    _cardDotId = card->id;
    _abilNumber = abilNumber;
    SetDetail(card.get(), abilNumber);
    UpdateLevelUpButton(card.get(), abilNumber);
    if (!onlyIfActive) node()->SetActive(true);
}

void AbilLevelUpViewV2::Hide() {
    _cardDotId = 0;
    _abilNumber = 0;
    node()->SetActive(false);
}

void AbilLevelUpViewV2::UpdateView() {
    Set(GetData(), _abilNumber, true);
}

std::shared_ptr<Card> AbilLevelUpViewV2::GetData(int cardDotId) {
    const DataMngr* data = DataMngr::instance();
    if (cardDotId < 1 || !data) return nullptr;
    return data->GetUserCard(cardDotId);
}

void AbilLevelUpViewV2::SetDetail(const Card* card, int abilNumber) {
    if (!card) return;
    const DbAbility* abilities = DbAbility::instance();
    const int abilityId = DbCard::instance()->GetAbilId(card->card_id, abilNumber);
    const DbAbility::Row row = abilities->GetRecord(abilityId);
    const int level = card->GetAbilLevel(abilNumber);
    int current = std::max(level, 0);
    const bool closed = DbLvAbility::IsLocked(level);
    const bool atMax = !closed && card->IsAbilMaxLevel(abilNumber);
    int next = closed ? 1 : current + 1;
    const bool canLevelUp = !closed && !atMax && card->CanAbilLevelUp(abilNumber);

    if (_skill) _skill->Set(abilNumber, abilityId, current, false, canLevelUp);
    if (_tokenBar) {
        const int need =
            closed ? DbLvAbility::instance()->GetInt(1, DbLvAbility_Int::token) : card->GetAbilLevelUpToken(abilNumber);
        _tokenBar->Show(need, card);
        _tokenBar->ShowCanLevelUpFx(canLevelUp);
    }
    SetText(_nameLabel, abilities->GetLocalStr(row, DbAbility_Local::name));
    // A locked ability is previewed as level 1 against level 2, with both titles hidden. The skill
    // view has already been given the real level, clamped to 0 or more, so this change must come
    // after it. An open ability at level 3 compares 3 with 4.
    if (closed) {
        current = 1;
        next = 2;
    }
    SetActive(_titleFromLabel, !closed);
    SetText(_levelFromLabel, FormatLevel(LevelForms::Wide, current));
    abilities->SetDescription(_infoFromLabel, row, current);
    // At the top level there is no next step to describe, so the block is hidden and its labels
    // keep their old text.
    if (atMax) {
        SetActive(_nextLevelRoot, false);
        return;
    }
    SetActive(_nextLevelRoot, true);
    SetActive(_titleToLabel, !closed);
    SetText(_levelToLabel, FormatLevel(LevelForms::Wide, next));
    abilities->SetDescription(_infoToLabel, row, next);
}

void AbilLevelUpViewV2::UpdateLevelUpButton(const Card* card, int abilNumber) {
    if (!_levelUpButtonView) return;
    const int level = card ? card->GetAbilLevel(abilNumber) : 0;
    const bool closed = DbLvAbility::IsLocked(level);
    // The price is read from the row of the level being left: going from 3 to 4 costs the gold of
    // row 3. A locked ability reads row 1.
    const int price = card ? DbLvAbility::instance()->GetInt(closed ? 1 : level, DbLvAbility_Int::gold) : 0;
    // Tokens help decide whether the button can be pressed. Gold changes just the tint, so a press
    // can arrive while the player is short of it.
    const bool clickable =
        card && !closed && !card->IsAbilMaxLevel(abilNumber) && card->HasAbilLevelUpToken(abilNumber);
    const User* user = CurrentUser();
    const bool notEnoughMoney = !card || !user || user->gold < price;
    _levelUpButtonView->Set(FormatNumber(price, "N0"), !clickable, notEnoughMoney);
}

}  // namespace Ostrevan::Outgame
