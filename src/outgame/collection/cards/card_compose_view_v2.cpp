/*
 * Lets the player fill the card slots, then shows the composed card. Select and Deselect change
 * the card set and, when it accepts the change, pass a slot index to UpdateView, which redraws the
 * button, hints, skill text and list. The set holds the selection, and Show hands it to the list.
 * An index of -1 means no current slot.
 */
#include "outgame/collection/cards/card_compose_view_v2.h"

#include "engine/scene/node.h"
#include "outgame/collection/lists/card_list_v2.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/card.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void CardComposeViewV2::SetClickHandlers(Callback composeClickHandler, Callback backClickHandler,
                                         Callback bgClickHandler, std::function<void(int)> cardSlotClickHandler,
                                         std::function<void(CardViewV2*)> cardClickHandler,
                                         std::function<void(bool)> filterClickHandler) {
    Outgame::SetClickHandler(_compose, std::move(composeClickHandler));
    // The back and background handlers are copied here because the list and the result panel need
    // them too; back is moved on its last use, at the result's OK button.
    Outgame::SetClickHandler(_back, backClickHandler);
    Outgame::SetClickHandler(_background, bgClickHandler);
    if (_cardSet) _cardSet->SetClickHandlers(std::move(cardSlotClickHandler), nullptr, nullptr, nullptr);
    if (_cardList) {
        _cardList->SetClickHandlers(std::move(cardClickHandler), std::move(filterClickHandler), bgClickHandler, nullptr,
                                    nullptr, nullptr);
    }
    if (_cardDetail)
        _cardDetail->SetClickHandlers(nullptr, backClickHandler, bgClickHandler, nullptr, nullptr, nullptr, nullptr);
    Outgame::SetClickHandler(_cardDetailOk, std::move(backClickHandler));
}

void CardComposeViewV2::Show() {
    HideResult();
    SetActive(_compose, false);
    node()->SetActive(true);
    ClearSelection();
    if (!_cardList) return;
    // The set has been emptied by now, so the list opens with no card chosen.
    _cardList->SetSelection(_cardSet);
    _cardList->ShowList();
}

void CardComposeViewV2::Hide() {
    HideResult();
    SetActive(_compose, false);
    if (_cardList) _cardList->HideList();
    node()->SetActive(false);
}

void CardComposeViewV2::ClearSelection() {
    if (_cardSet) _cardSet->ClearSelection();
    UpdateView(-1);
}

void CardComposeViewV2::Select(CardViewV2* cardView) {
    if (!cardView || !_cardSet) return;
    int slotIndex = -1;
    // AddToSelection fills slotIndex with the slot the card went into; a refused card leaves the
    // view as it is.
    if (_cardSet->AddToSelection(cardView->GetData(), slotIndex)) UpdateView(slotIndex);
}

void CardComposeViewV2::Deselect(int slotIndex) {
    if (!_cardSet || !_cardSet->RemoveFromSelection(slotIndex)) return;
    const int slotCount = static_cast<int>(_cardSet->GetSlots().size());
    // The slot before the emptied one becomes current, wrapping at the first: with two slots,
    // clearing slot 1 moves to 0 and clearing 0 moves to 1.
    UpdateView(slotIndex > 0 ? slotIndex - 1 : slotCount - 1);
}

void CardComposeViewV2::UpdateView(int slotIndex) {
    const bool all = _cardSet && _cardSet->IsSelectedAll();
    SetActive(_compose, all);
    // The hint for the next card needs a current slot, so it stays off after a reset with -1 and
    // once the slots are full.
    SetActive(_selectNext, slotIndex >= 0 && !all);
    const std::shared_ptr<Card> card = _cardSet ? _cardSet->GetCardInSlot(slotIndex) : nullptr;
    if (card) {
        SetActive(_composeGuide, false);
        SetActive(_skillRoot, true);
        for (size_t k = 0; k < _selected.size(); ++k) SetActive(_selected[k], static_cast<int>(k) == slotIndex);
        ShowCardSkill(card->skill(), _skillIcon, _skillLevel, _skillName, _skillInfo);
    } else {
        SetActive(_composeGuide, true);
        SetActive(_skillRoot, false);
    }
    if (_cardList) _cardList->UpdateList(false);
}

void CardComposeViewV2::OnComposeCardResponse(bool success) {
    // A failed request keeps the chosen cards in their slots.
    if (!success) return;
    if (node()->IsActiveInTree()) SoundMngr::Play(SoundType::CardCompose);
    if (_cardSet) _cardSet->ClearSelection();
    UpdateView(-1);
    if (_cardList) _cardList->UpdateList(true);
}

bool CardComposeViewV2::ShowResult(int cardId) {
    if (!_cardDetail) return false;
    const DataMngr* data = DataMngr::instance();
    const std::shared_ptr<Card> card = data ? data->GetUserCard(cardId) : nullptr;
    // A card that is not found still opens the panel and returns true; false means just that there
    // is no detail view.
    _cardDetail->Set(card, _cardList ? &_cardList->GetNewCardSet() : nullptr, false, false, 0);
    if (_cardMainSkill) _cardMainSkill->Set(card.get());
    return true;
}

void CardComposeViewV2::HideResult() {
    if (_cardDetail) _cardDetail->Hide();
}

std::shared_ptr<Card> CardComposeViewV2::GetSelectedCard(int slotIndex) const {
    return _cardSet ? _cardSet->GetCardInSlot(slotIndex) : nullptr;
}

}  // namespace Ostrevan::Outgame
