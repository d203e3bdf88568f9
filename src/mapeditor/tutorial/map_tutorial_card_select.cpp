/*
 * Leads the player to add a card to the wave and then leave the card selector. PlayTutorial enters
 * the step in the selector's _tutorial field, and the selector's reports are then turned by
 * UpdateArrow into one arrow target at a time. Reports count only while _on is set, and
 * SelectorDisabled ends the step and plays the next.
 */
#include "mapeditor/tutorial/map_tutorial_card_select.h"

#include "engine/ui/button.h"
#include "mapeditor/panel/wave_base_card_select.h"
#include "mapeditor/panel/wave_card_button.h"
#include "mapeditor/panel/wave_deck_slot.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "player/card.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UseMap {

void MapTutorialCardSelect::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    if (!_selector) {
        _on = false;
        return PlayNextTutorial();
    }
    _on = true;
    _deckAdded = false;
    _selector->_tutorial = this;
    // A hidden selector leaves the step on and registered; the arrow then waits for
    // SelectorEnabled or SelectorChanged.
    if (!_selector->node()->IsActiveInTree()) return;
    _selector->Init();
    // If Init leads to SelectorDisabled or StopTutorial, _on is already false here and no arrow is
    // drawn for an ended step.
    if (_on) UpdateArrow();
}

std::optional<std::vector<int>> MapTutorialCardSelect::PickInitInWaveCardIds(const std::vector<CardCost>& cards,
                                                                             int maxSp) {
    std::vector<int> ids;
    bool firstLeftOut = false;
    for (const CardCost& card : cards) {
        if (!card.isMinion) continue;
        const int rest = maxSp - card.sp;
        if (rest < 0) continue;
        // The cost of the card left out is deducted too, so adding it later stays within the
        // budget. With maxSp 10 and minions costing 4, 5, 3 and 1, the 4 is left out, 5 is taken,
        // 3 no longer fits and 1 is taken, which makes 10 with the first.
        maxSp = rest;
        // The first card that fits is kept out of the wave, for the player to add.
        if (!std::exchange(firstLeftOut, true)) continue;
        ids.push_back(card.cardId);
        if (static_cast<int>(ids.size()) >= MaxInitCards) break;
    }
    if (ids.empty()) return std::nullopt;
    return ids;
}

std::optional<std::vector<int>> MapTutorialCardSelect::GetInitInWaveCardIds(bool forBoss, int maxSp) const {
    if (forBoss) return std::nullopt;
    DataMngr* dataMngr = DataMngr::instance();
    const User* user = dataMngr ? dataMngr->user() : nullptr;
    if (!user || user->cards.empty()) return std::nullopt;
    std::vector<CardCost> cards;
    cards.reserve(user->cards.size());
    for (const std::shared_ptr<Card>& card : user->cards) {
        if (card) cards.push_back({card->id, card->spCost(), card->isMinion()});
    }
    return PickInitInWaveCardIds(cards, maxSp);
}

void MapTutorialCardSelect::UpdateArrow() {
    if (!_tutorialUi) return;
    const Outgame::CardDetailMode* detail = _selector ? _selector->cardDetail.get() : nullptr;
    if (!_selector || (detail && detail->node()->IsActiveInTree())) return _tutorialUi->HideArrow();
    Node* target = nullptr;
    const Button* exit = _selector->exitButton;
    const WaveCardButton* selected = _selector->_selected;
    // An enabled exit button is not enough: until an addition is reported, the arrow keeps leading
    // to a card or a slot.
    if (_deckAdded && exit && exit->IsEnabled()) {
        target = exit->node();
    } else if (!selected || selected->IsInWave()) {
        target = _selector->_scrolling ? nullptr : _selector->GetFirstCardTr();
    } else if (const WaveDeckSlot* slot = _selector->GetFirstDeckSlot()) {
        target = slot->node();
    }
    if (target) {
        _tutorialUi->ShowArrow(target, Vec3(0));
    } else {
        _tutorialUi->HideArrow();
    }
}

void MapTutorialCardSelect::SelectorChanged(bool deckAdded) {
    if (!_on) return;
    // Only ever set here, so a later report without an addition does not undo it; PlayTutorial
    // resets it.
    if (deckAdded) _deckAdded = true;
    UpdateArrow();
}

void MapTutorialCardSelect::SelectorEnabled() {
    if (_on) UpdateArrow();
}

void MapTutorialCardSelect::InitCardDetail(Outgame::CardDetailMode* cardDetail) {
    if (!_on || !cardDetail) return;
    // The callback may outlive the step, so it holds a Handle and tests it when called.
    const Handle<MapTutorialCardSelect> self = this;
    cardDetail->SetDisableCallback([self] {
        if (self) self->CardDetailDisabled();
    });
}

void MapTutorialCardSelect::CardDetailDisabled() {
    if (_on) UpdateArrow();
}

void MapTutorialCardSelect::SelectorDisabled() {
    if (!_on) return;
    _on = false;
    // Cleared only while it still names this step, so another step registered meanwhile is kept.
    if (_selector && _selector->_tutorial.get() == this) _selector->_tutorial = nullptr;
    PlayNextTutorial();
}

void MapTutorialCardSelect::StopTutorial() {
    OutgameTutorial::StopTutorial();
    _on = false;
    if (_selector && _selector->_tutorial.get() == this) _selector->_tutorial = nullptr;
}

}  // namespace Ostrevan::Ingame::UseMap
