/*
 * Fills one ability view per entry from the card's table row and reports clicks by ability number,
 * which is the entry's index. OnCreate wires the views once, while SetClickHandlers may come
 * before or after it, because the handler is looked up at the click. An owned card supplies its
 * own ability levels; a bare card id shows them at level 0. Either way the views are filled before
 * the panel goes active.
 */
#include "outgame/collection/cards/card_skill_list_detail_v2.h"

#include "core/tables/db_card.h"
#include "engine/scene/node.h"
#include "player/card.h"

namespace Ostrevan::Outgame {

void CardSkillListDetailV2::SetClickHandlers(std::function<void(int)> abilLevelDetailClickHandler,
                                             Callback backClickHandler, Callback bgClickHandler) {
    _abilLevelDetailClickHandler = std::move(abilLevelDetailClickHandler);
    Outgame::SetClickHandler(_back, std::move(backClickHandler));
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
}

void CardSkillListDetailV2::OnCreate() {
    for (size_t i = 0; i < _skills.size(); ++i) {
        if (!_skills[i]) continue;
        // An ability's main button and its level-up button do the same here: both open the level
        // detail through OnAbilClicked.
        const auto click = [this](int abilNumber) { OnAbilClicked(abilNumber); };
        _skills[i]->SetClickHandler(static_cast<int>(i), click, click);
    }
}

void CardSkillListDetailV2::OnEnable() {
    if (_scroll) _scroll->ResetPosition();
}

void CardSkillListDetailV2::OnAbilClicked(int abilNumber) {
    if (const auto handler = _abilLevelDetailClickHandler) handler(abilNumber);
}

void CardSkillListDetailV2::Show(const Card* card) {
    if (!card) return Hide();
    const DbCard::Row row = DbCard::instance()->GetRecord(card->card_id);
    for (size_t i = 0; i < _skills.size(); ++i) {
        CardSkillViewV2* view = _skills[i];
        if (!view) continue;
        const int abilNumber = static_cast<int>(i);
        const int level = card->GetAbilLevel(abilNumber);
        // The level test comes first, so a closed ability never shows the level-up effect and
        // CanAbilLevelUp isn't asked about it.
        const bool canLevelUp = level >= 1 && card->CanAbilLevelUp(abilNumber);
        view->Set(abilNumber, DbCard::instance()->GetAbilId(row, abilNumber), level, false, canLevelUp);
        view->SetSelected(false);
        view->ResetToggle();
    }
    node()->SetActive(true);
}

void CardSkillListDetailV2::Show(int card_id) {
    if (card_id < 1) return Hide();
    const DbCard::Row row = DbCard::instance()->GetRecord(card_id);
    for (size_t i = 0; i < _skills.size(); ++i) {
        CardSkillViewV2* view = _skills[i];
        if (!view) continue;
        const int abilNumber = static_cast<int>(i);
        // Level 0 makes the view draw the ability as locked, with its opening level in place of a
        // current one.
        view->Set(abilNumber, DbCard::instance()->GetAbilId(row, abilNumber), 0, false, false);
        view->SetSelected(false);
        view->ResetToggle();
    }
    node()->SetActive(true);
}

}  // namespace Ostrevan::Outgame
