/*
 * Sets a card's present level, attack and HP beside those of the next level, with the ability that
 * level would open and the price of the step. Set draws the cell, both stat columns, the ability
 * and the button from the same card, and the cell keeps that card for UpdateView. The next values
 * are worked out for display, and the card itself is not changed.
 */
#include "outgame/collection/cards/card_level_up_view_v2.h"

#include "core/tables/db_card.h"
#include "core/tables/db_lv_ability.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "player/card.h"
#include "player/card_stat_calc.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

// Positions shared by both columns; views from kRowCount on are surplus and get blanked.
enum Row { kLevel, kAtk, kHp, kRowCount };

CardStatViewV2* At(const std::vector<Handle<CardStatViewV2>>& views, int row) {
    // Null for a short list as well as an empty handle, so callers test one result.
    return row < static_cast<int>(views.size()) ? views[row].get() : nullptr;
}

}  // namespace

int CardLevelUpViewV2::id() const {
    return _cardView ? _cardView->id() : -1;
}

int CardLevelUpViewV2::card_id() const {
    return _cardView ? _cardView->card_id() : -1;
}

std::shared_ptr<Card> CardLevelUpViewV2::GetData() const {
    return _cardView ? _cardView->GetData() : nullptr;
}

void CardLevelUpViewV2::SetClickHandlers(Callback levelUpClickHandler, Callback backClickHandler,
                                         Callback bgClickHandler) {
    if (_levelUpButtonView) _levelUpButtonView->SetClickHandler(std::move(levelUpClickHandler));
    Outgame::SetClickHandler(_back, std::move(backClickHandler));
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
}

void CardLevelUpViewV2::OnCreate() {
    // The left column alone gets click handlers; a click there closes the tooltips of its other
    // rows.
    for (size_t i = 0; i < _statsFrom.size(); ++i) {
        if (_statsFrom[i]) {
            _statsFrom[i]->SetClickHandler(static_cast<int>(i), [this](int index) { OnStatFromClicked(index); });
        }
    }
}

void CardLevelUpViewV2::OnStatFromClicked(int index) {
    for (size_t i = 0; i < _statsFrom.size(); ++i) {
        if (_statsFrom[i] && static_cast<int>(i) != index) _statsFrom[i]->HideTooltip();
    }
}

// A missing card is still drawn: zeros in the stats, no ability and no button.
void CardLevelUpViewV2::Set(const std::shared_ptr<Card>& card, bool onlyIfActive) {
    if (onlyIfActive && !node()->IsActiveInTree()) return;
    if (_cardView) _cardView->Set(card.get(), nullptr, false);
    SetStats(card.get());
    SetSkill(card.get());
    UpdateLevelUpButton(card.get());
    if (!onlyIfActive) node()->SetActive(true);
}

void CardLevelUpViewV2::UpdateView() {
    if (_cardView) Set(_cardView->GetData(), true);
}

void CardLevelUpViewV2::SetStats(const Card* card) {
    for (const auto* views : {&_statsFrom, &_statsTo}) {
        for (size_t i = kRowCount; i < views->size(); ++i) {
            if ((*views)[i]) (*views)[i]->Set(-1, 0, false);
        }
    }
    int level = 0, nextLevel = 0;
    float atk = 0, nextAtk = 0, hp = 0, nextHp = 0;
    if (card) {
        const CardStatCalc calc(card, CurrentUser());
        level = card->level;
        // At the maximum level both columns show the same values. Below it, a card at level 4
        // shows 4 and 5, with attack and HP worked out again for level 5.
        nextLevel = card->isMaxLevel() ? level : level + 1;
        atk = calc.GetStat(DbStatType::Atk);
        hp = calc.GetStat(DbStatType::Hp);
        nextAtk = card->isMaxLevel() ? atk : calc.GetStat(DbStatType::Atk, nextLevel);
        nextHp = card->isMaxLevel() ? hp : calc.GetStat(DbStatType::Hp, nextLevel);
    }
    if (CardStatViewV2* view = At(_statsFrom, kLevel)) view->SetLevel(level);
    if (CardStatViewV2* view = At(_statsTo, kLevel)) view->SetLevel(nextLevel);
    if (CardStatViewV2* view = At(_statsFrom, kAtk)) view->Set(DbStatType::Atk, atk, false);
    if (CardStatViewV2* view = At(_statsTo, kAtk)) view->Set(DbStatType::Atk, nextAtk, false);
    if (CardStatViewV2* view = At(_statsFrom, kHp)) view->Set(DbStatType::Hp, hp, false);
    if (CardStatViewV2* view = At(_statsTo, kHp)) view->Set(DbStatType::Hp, nextHp, false);
}

void CardLevelUpViewV2::SetSkill(const Card* card) {
    int abilNumber = 0;
    // The level asked about is the one to come: a card at level 4 looks for an ability that opens
    // at 5. The card is tested before its level is read, and with no ability to open, both the
    // caption and the skill view are hidden.
    if (!_skill || !card || !DbLvAbility::TryGetAbilOpenNumber(card->level + 1, abilNumber)) {
        SetActive(_skillOpenLabel, false);
        SetActive(_skill, false);
        return;
    }
    SetActive(_skillOpenLabel, true);
    SetActive(_skill, true);
    const int abilId = DbCard::instance()->GetAbilId(card->card_id, abilNumber);
    // The ability belongs to the coming level, so it is drawn at level 1 rather than at the card's
    // own ability level.
    _skill->Set(abilNumber, abilId, 1, false, card->HasAbilLevelUpCost(abilNumber));
    _skill->SetSelected(true);
}

void CardLevelUpViewV2::UpdateLevelUpButton(const Card* card) {
    if (!_levelUpButtonView) return;
    if (!card || card->isMaxLevel()) {
        SetActive(_levelUpButtonView, false);
        return;
    }
    // A missing token disables the button, while too little money just tints it.
    _levelUpButtonView->Set(FormatNumber(card->levelUpCost(), "N0"), !card->hasLevelUpToken(), !card->hasLevelUpCost());
    SetActive(_levelUpButtonView, true);
}

}  // namespace Ostrevan::Outgame
