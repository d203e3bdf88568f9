/*
 * Fills a row of slots with card cells from the profile's deck, from another player's card list,
 * or from a selection of one grade that is kept here. A cell is instantiated the first time its
 * slot shows something and is reused afterwards. Access to the profile's deck goes through a map
 * from slot to deck place, built once from the slots' card types. The edits change that deck in
 * place, redraw the cells concerned and return a copy. The selection has its own state, which
 * UpdateCardSelectable reads to mark a cell as selectable or chosen.
 */
#include "outgame/collection/cards/card_set_view_v2.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "outgame/collection/lists/card_slot_v2.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/card.h"
#include "player/data_mngr.h"
#include "player/infinite_tower.h"
#include "player/sprint.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

namespace {

// GetSlot takes any negative index as the leader; the leader's cell also reports this value to the
// slot click handler.
constexpr int kLeaderSlot = -1;

// Gives null for an empty deck as well as for a missing profile, so both edits stop before they
// touch a place.
User* DeckOwner() {
    const DataMngr* data = DataMngr::instance();
    User* user = data ? data->user() : nullptr;
    return user && !user->deck.cards.empty() ? user : nullptr;
}

}  // namespace

void CardSetViewV2::SetClickHandlers(std::function<void(int)> slotClickHandler, Callback infoClickHandler,
                                     Callback equipHandler, Callback unequipHandler) {
    _slotClickHandler = std::move(slotClickHandler);
    _infoClickHandler = std::move(infoClickHandler);
    _equipHandler = std::move(equipHandler);
    _unequipHandler = std::move(unequipHandler);
}

void CardSetViewV2::ShowDeck() {
    node()->SetActive(true);
    UpdateDeck();
}

void CardSetViewV2::ShowDeck(const InfiniteTower_User* user) {
    ShowDeck(user ? &user->cards : nullptr);
}

void CardSetViewV2::ShowDeck(const Sprint_User* user) {
    ShowDeck(user ? &user->cards : nullptr);
}

// The node goes active first, because UpdateDeck returns at once while it is inactive in the tree.
// A null user arrives here as a null list and shows the slots empty.
void CardSetViewV2::ShowDeck(const std::vector<Multiplay_Card>* cards) {
    node()->SetActive(true);
    UpdateDeck(cards);
}

CardSlotV2* CardSetViewV2::GetSlot(int slotIndex) const {
    if (slotIndex < 0) return _leaderSlot;
    return slotIndex < static_cast<int>(_slots.size()) ? _slots[slotIndex].get() : nullptr;
}

CardViewV2* CardSetViewV2::GetCardViewInSlot(int slotIndex) const {
    const CardSlotV2* slot = GetSlot(slotIndex);
    return slot ? slot->GetCardView() : nullptr;
}

std::shared_ptr<Card> CardSetViewV2::GetCardInSlot(int slotIndex) const {
    const CardViewV2* cell = GetCardViewInSlot(slotIndex);
    return cell ? cell->GetData() : nullptr;
}

// Matching and other slots alike get the call, so rocking one type also ends it for the rest.
// StopRocking passes -1 and counts on no card type having that value.
void CardSetViewV2::Rocking(int cardType) {
    for (CardSlotV2* slot : _slots) {
        if (slot) slot->Rocking(static_cast<int>(slot->GetCardType()) == cardType);
    }
}

void CardSetViewV2::PlayEquippedFx(int slotIndex) {
    if (CardSlotV2* slot = GetSlot(slotIndex)) slot->PlayEquipped();
}

// Gives the first Wyvel slot the Wyvel's deck place and numbers the normal slots after it in row
// order. Slots of types Normal, Wyvel, Normal map to WyvelIndex + 1, WyvelIndex, WyvelIndex + 2. A
// second Wyvel slot, or a normal one past the deck size, keeps -1 and has no deck place. The map
// isn't rebuilt, so the slots and their types must not change after the first use.
void CardSetViewV2::MakeSlotMap() {
    if (!_slotToDeckCardIndex.empty() || _slots.empty()) return;
    _slotToDeckCardIndex.assign(_slots.size(), -1);
    _deckCardToSlotIndex.fill(-1);
    bool hasWyvel = false;
    int nextMinion = Deck::WyvelIndex + 1;
    for (size_t i = 0; i < _slots.size(); ++i) {
        const CardSlotV2* slot = _slots[i];
        if (!slot) continue;
        int deckIndex = -1;
        if (slot->GetCardType() == CardType::Wyvel && !hasWyvel) {
            hasWyvel = true;
            deckIndex = Deck::WyvelIndex;
        } else if (slot->GetCardType() == CardType::Normal && nextMinion < DeckCardSize) {
            deckIndex = nextMinion++;
        }
        _slotToDeckCardIndex[i] = deckIndex;
        if (deckIndex >= 0) _deckCardToSlotIndex[deckIndex] = static_cast<int>(i);
    }
}

// The leader's -1 falls out of range here and gives -1, so EquipCard refuses the leader slot.
int CardSetViewV2::GetDeckIndex(int slotIndex) {
    MakeSlotMap();
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_slotToDeckCardIndex.size())) return -1;
    return _slotToDeckCardIndex[slotIndex];
}

CardViewV2* CardSetViewV2::MakeCardView(int slotIndex) {
    CardSlotV2* slot = GetSlot(slotIndex);
    if (!slot) return nullptr;
    if (CardViewV2* cell = slot->GetCardView()) return cell;
    if (!_cardTemplate) return nullptr;
    CardViewV2* cell = Instantiate(_cardTemplate, slot->GetCardAnchor());
    // Each click reads the handler member anew, so handlers set after the cell was made still
    // work. The local copy keeps the callable alive even if the call replaces the member.
    cell->SetClickHandler(slotIndex, [this](int index) {
        if (const auto handler = _slotClickHandler) handler(index);
    });
    cell->SetClickHandler(
        [this] {
            if (const Callback handler = _infoClickHandler) handler();
        },
        [this] {
            if (const Callback handler = _equipHandler) handler();
        },
        [this] {
            if (const Callback handler = _unequipHandler) handler();
        });
    slot->SetCardView(cell);
    return cell;
}

void CardSetViewV2::ShowInSlot(int slotIndex, const std::shared_ptr<Card>& card) {
    if (CardViewV2* cell = MakeCardView(slotIndex)) cell->Set(card.get(), nullptr, false);
}

void CardSetViewV2::ShowEmpty(int slotIndex) {
    if (CardViewV2* cell = MakeCardView(slotIndex)) cell->Set(0, nullptr, false);
}

void CardSetViewV2::UpdateDeck() {
    if (!node()->IsActiveInTree()) return;
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    // Without a profile the leader slot keeps what it shows, while the row's slots are emptied
    // below.
    if (_leaderSlot && user) ShowInSlot(kLeaderSlot, data->GetUserCard(user->leader()));
    for (size_t i = 0; i < _slots.size(); ++i) {
        const int slotIndex = static_cast<int>(i);
        const int deckIndex = GetDeckIndex(slotIndex);
        // A saved deck may be shorter than the row.
        if (!user || deckIndex < 0 || deckIndex >= std::ssize(user->deck.cards)) {
            ShowEmpty(slotIndex);
            continue;
        }
        ShowInSlot(slotIndex, data->GetUserCard(user->deck.cards[deckIndex]));
    }
}

// Reads the list once, with next shared by the slots. For the list leader, Wyvel, m1, m2 and slots
// Normal, Wyvel, Normal, Normal, the first slot passes the leader, notes the Wyvel and takes m1;
// the third takes m2 and the last shows empty. The Wyvel is drawn after the loop, since its slot
// may come before the list has reached it. It is noticed only while a slot still looks for a
// minion, so it has to stand early in the list.
void CardSetViewV2::UpdateDeck(const std::vector<Multiplay_Card>* cards) {
    if (!node()->IsActiveInTree() || _slots.empty()) return;
    const size_t count = cards ? cards->size() : 0;
    size_t next = 0;
    bool ended = false;
    CardViewV2* wyvelCell = nullptr;
    const Multiplay_Card* wyvel = nullptr;
    for (size_t i = 0; i < _slots.size(); ++i) {
        CardViewV2* cell = MakeCardView(static_cast<int>(i));
        if (!_slots[i]) continue;
        if (_slots[i]->GetCardType() == CardType::Wyvel) {
            wyvelCell = cell;
            continue;
        }
        const Multiplay_Card* minion = nullptr;
        while (!ended && next < count) {
            const Multiplay_Card& card = (*cards)[next++];
            if (card.type() == CardType::Normal) {
                minion = &card;
                break;
            }
            if (card.type() == CardType::Wyvel) wyvel = &card;
        }
        if (!minion) ended = true;
        if (!cell) continue;
        if (minion) {
            cell->Set(minion);
        } else {
            cell->Set(0, nullptr, false);
        }
    }
    if (!wyvelCell) return;
    if (wyvel) {
        wyvelCell->Set(wyvel);
    } else {
        wyvelCell->Set(0, nullptr, false);
    }
}

// The deck changes even if the slot has no cell yet; the cell only decides whether there is a
// redraw, effect and sound.
std::optional<Deck> CardSetViewV2::EquipCard(int slotIndex, int toId) {
    User* user = DeckOwner();
    if (!user) return std::nullopt;
    const int deckIndex = GetDeckIndex(slotIndex);
    // A loaded profile may hold a deck shorter than the row.
    if (deckIndex < 0 || deckIndex >= std::ssize(user->deck.cards)) return std::nullopt;
    user->deck.Swap(deckIndex, toId);
    if (CardSlotV2* slot = GetSlot(slotIndex)) {
        if (CardViewV2* cell = slot->GetCardView()) {
            cell->Set(toId, nullptr, false);
            slot->PlayEquipped();
            SoundMngr::Play(SoundType::CardEquip);
        }
    }
    return user->deck;
}

// Zeroes the place instead of erasing it, so the other cards keep their places: 7, 3, 9 without 3
// becomes 7, 0, 9. Ids below 1 are refused because 0 marks a free place and would match.
std::optional<Deck> CardSetViewV2::UnequipCard(int id) {
    User* user = DeckOwner();
    if (!user || id < 1) return std::nullopt;
    bool found = false;
    for (int& place : user->deck.cards) {
        if (place != id) continue;
        place = 0;
        found = true;
    }
    if (!found) return std::nullopt;
    bool emptied = false;
    for (size_t i = 0; i < _slots.size(); ++i) {
        CardViewV2* cell = GetCardViewInSlot(static_cast<int>(i));
        if (!cell || cell->id() != id) continue;
        cell->Set(0, nullptr, false);
        emptied = true;
    }
    if (emptied) SoundMngr::Play(SoundType::CardUnequip);
    return user->deck;
}

void CardSetViewV2::ClearSelection() {
    if (_selectedIds.size() != _slots.size()) _selectedIds.assign(_slots.size(), -1);
    std::ranges::fill(_selectedIds, -1);
    // A row without slots counts as full from the start.
    _selectedAll = _selectedIds.empty();
    _selectedGrade = -1;
    _selected = false;
    _nextSelectSlot = 0;
    for (size_t i = 0; i < _slots.size(); ++i) ShowEmpty(static_cast<int>(i));
}

// The first card fixes the grade for the rest. True means the selection changed, by adding or by
// taking out; on a refusal slotIndex stays -1.
bool CardSetViewV2::AddToSelection(const std::shared_ptr<Card>& card, int& slotIndex) {
    slotIndex = -1;
    if (!card) return false;
    if (_selected && card->grade != _selectedGrade) return false;
    if (_selectedIds.empty()) {
        ClearSelection();
    } else if (_selected) {
        for (int k = static_cast<int>(_selectedIds.size()) - 1; k >= 0; --k) {
            if (_selectedIds[k] != card->id) continue;
            // A second pick of a chosen card takes it out again.
            if (!RemoveFromSelection(k)) return false;
            // After a removal slotIndex is the slot before the first free one, wrapping at the
            // start: with three slots filled, taking out slot 1 gives 0, and taking out slot 0
            // gives 2.
            slotIndex = _nextSelectSlot - 1;
            if (slotIndex < 0) slotIndex = static_cast<int>(_selectedIds.size()) - 1;
            return true;
        }
    }
    if (_nextSelectSlot >= static_cast<int>(_selectedIds.size())) return false;
    slotIndex = _nextSelectSlot;
    _selectedIds[slotIndex] = card->id;
    if (!_selected) {
        _selected = true;
        _selectedGrade = card->grade;
    }
    // Keeps _nextSelectSlot at the lowest free slot, or at the row's size when full. With only
    // slot 1 free of three, filling it moves the index past the taken slot 2 to 3, which sets
    // _selectedAll.
    while (_nextSelectSlot < static_cast<int>(_selectedIds.size()) && _selectedIds[_nextSelectSlot] != -1) {
        ++_nextSelectSlot;
    }
    if (_nextSelectSlot >= static_cast<int>(_selectedIds.size())) _selectedAll = true;
    ShowInSlot(slotIndex, card);
    return true;
}

bool CardSetViewV2::RemoveFromSelection(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_selectedIds.size()) || _selectedIds[slotIndex] == -1) {
        return false;
    }
    _selectedIds[slotIndex] = -1;
    _selectedAll = false;
    _nextSelectSlot = std::min(_nextSelectSlot, slotIndex);
    // Taking out the last card frees the grade, so the next pick may be of any grade.
    if (std::ranges::all_of(_selectedIds, [](int id) { return id == -1; })) {
        _selectedGrade = -1;
        _selected = false;
    }
    ShowEmpty(slotIndex);
    return true;
}

void CardSetViewV2::UpdateCardSelectable(CardViewV2* cardView) {
    if (!cardView) return;
    const std::shared_ptr<Card> card = cardView->GetData();
    if (!card) return cardView->SetSelectable(false);
    if (_selectedIds.empty()) return cardView->SetSelectable(!_slots.empty());
    // A chosen card stays clickable, so that a second tap takes it out again.
    if (std::ranges::find(_selectedIds, card->id) != _selectedIds.end()) return cardView->SetSelected(true);
    // With nothing chosen any card may start the selection; after that only the same grade fits,
    // and only while a slot is free.
    cardView->SetSelectable(!_selected || (!_selectedAll && card->grade == _selectedGrade));
}

}  // namespace Ostrevan::Outgame
