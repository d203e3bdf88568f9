/*
 * Runs the composing of items and of cards as a small state machine over two views. The mode tells
 * which view is up and whether a question or a result lies over it, and the click handlers act by
 * that mode. A request goes out through a callback from the arguments, and the answer comes back
 * through the matching response method. The wait flag is set between the two.
 */
#include "outgame/collection/items/compose_ctrl_v2.h"

#include "outgame/collection/cards/card_compose_view_v2.h"
#include "outgame/collection/items/item_compose_view_v2.h"
#include "player/card.h"
#include "player/item.h"

namespace Ostrevan::Outgame {

ComposeCtrlV2::ComposeCtrlV2(Args args) : _args(std::move(args)) {
    // Either view may be missing; entering its mode then fails.
    if (ItemComposeViewV2* view = _args.viewForItem) {
        view->SetClickHandlers(Bind(this, &ComposeCtrlV2::OnItemComposeClicked),
                               Bind(this, &ComposeCtrlV2::OnBackClicked), Bind(this, &ComposeCtrlV2::OnBgClicked),
                               Bind(this, &ComposeCtrlV2::OnItemSlotClicked),
                               Bind(this, &ComposeCtrlV2::OnListedItemClicked), nullptr);
    }
    if (CardComposeViewV2* view = _args.viewForCard) {
        view->SetClickHandlers(Bind(this, &ComposeCtrlV2::OnCardComposeClicked),
                               Bind(this, &ComposeCtrlV2::OnBackClicked), Bind(this, &ComposeCtrlV2::OnBgClicked),
                               Bind(this, &ComposeCtrlV2::OnCardSlotClicked),
                               Bind(this, &ComposeCtrlV2::OnListedCardClicked), nullptr);
    }
}

// Opens the item side whatever the argument is.
bool ComposeCtrlV2::Enter(bool) {
    if (!ShowItemCompose()) return false;
    _mode = Mode::Item;
    _on = _canClick = true;
    return true;
}

// Only Item and Card can be entered; the question and the results are reached from them. A failed
// call returns before the mode, the flags or the views have changed.
bool ComposeCtrlV2::Enter(Mode mode) {
    if (mode == Mode::Card) {
        if (!ShowCardCompose()) return false;
    } else if (mode == Mode::Item) {
        if (!ShowItemCompose()) return false;
    } else {
        return false;
    }
    _mode = mode;
    _on = _canClick = true;
    return true;
}

void ComposeCtrlV2::Exit(bool forced) {
    if (_on) {
        _on = _canClick = false;
        HideItemCompose();
        HideCardCompose();
    }
    // Called even when the controller was already off, so the handler has to cope with repeated
    // exits. It comes last, after the flags are cleared, so that entering again from inside it is
    // not undone here.
    Call(_args.onExit, forced);
}

// Keeps the mode and the views, so Resume continues where it stopped. While off, neither of the
// two enables clicks.
void ComposeCtrlV2::Pause() {
    if (_on) _canClick = false;
}

bool ComposeCtrlV2::Resume() {
    if (_on) _canClick = true;
    return _on;
}

void ComposeCtrlV2::OnBackClicked() {
    if (!CanInput()) return;
    // The top layer closes first: from ItemResult one click leads back to Item, and the next one
    // leaves.
    switch (_mode) {
        case Mode::ItemAsk: return HideItemAsk();
        case Mode::ItemResult: return HideItemResult();
        case Mode::CardResult: return HideCardResult();
        default: return Exit(false);
    }
}

void ComposeCtrlV2::OnBgClicked() {
    if (!CanInput()) return;
    // Closes a question or a result like the back button, but does not leave from Item or Card.
    switch (_mode) {
        case Mode::ItemAsk: return HideItemAsk();
        case Mode::ItemResult: return HideItemResult();
        case Mode::CardResult: return HideCardResult();
        default: return;
    }
}

// One handler serves two steps: in Item it starts the compose, in ItemAsk it is the player's yes.
void ComposeCtrlV2::OnItemComposeClicked() {
    if (!CanInput()) return;
    if (_mode == Mode::Item) return AskToComposeItem();
    if (_mode == Mode::ItemAsk) return ComposeItem();
}

void ComposeCtrlV2::OnItemSlotClicked(int slotIndex) {
    if (!CanInput() || _mode != Mode::Item) return;
    if (ItemComposeViewV2* view = _args.viewForItem) view->Deselect(slotIndex);
}

void ComposeCtrlV2::OnListedItemClicked(ItemViewV2* itemView) {
    if (!CanInput() || _mode != Mode::Item) return;
    if (ItemComposeViewV2* view = _args.viewForItem) view->Select(itemView);
}

void ComposeCtrlV2::OnCardComposeClicked() {
    if (CanInput() && _mode == Mode::Card) ComposeCard();
}

void ComposeCtrlV2::OnCardSlotClicked(int slotIndex) {
    if (!CanInput() || _mode != Mode::Card) return;
    if (CardComposeViewV2* view = _args.viewForCard) view->Deselect(slotIndex);
}

void ComposeCtrlV2::OnListedCardClicked(CardViewV2* cardView) {
    if (!CanInput() || _mode != Mode::Card) return;
    if (CardComposeViewV2* view = _args.viewForCard) view->Select(cardView);
}

bool ComposeCtrlV2::ShowItemCompose() {
    ItemComposeViewV2* view = _args.viewForItem;
    if (!view) return false;
    // Comes after the null check, so a switch that fails does not hide the view that is up.
    HideCardCompose();
    view->Show();
    _mode = Mode::Item;
    return true;
}

bool ComposeCtrlV2::ShowCardCompose() {
    CardComposeViewV2* view = _args.viewForCard;
    if (!view) return false;
    HideItemCompose();
    view->Show();
    _mode = Mode::Card;
    return true;
}

void ComposeCtrlV2::HideItemCompose() {
    if (ItemComposeViewV2* view = _args.viewForItem) view->Hide();
}

void ComposeCtrlV2::HideCardCompose() {
    if (CardComposeViewV2* view = _args.viewForCard) view->Hide();
}

void ComposeCtrlV2::ShowItemResult(int itemId) {
    ItemComposeViewV2* view = _args.viewForItem;
    // The mode follows only when the view did show the result; otherwise back would close a result
    // that is not there.
    if (view && view->ShowResult(itemId)) _mode = Mode::ItemResult;
}

void ComposeCtrlV2::HideItemResult() {
    if (ItemComposeViewV2* view = _args.viewForItem) view->HideResult();
    _mode = Mode::Item;
}

void ComposeCtrlV2::ShowCardResult(int cardId) {
    CardComposeViewV2* view = _args.viewForCard;
    if (view && view->ShowResult(cardId)) _mode = Mode::CardResult;
}

void ComposeCtrlV2::HideCardResult() {
    if (CardComposeViewV2* view = _args.viewForCard) view->HideResult();
    _mode = Mode::Card;
}

// Levelled materials carry the scrolls and gold spent on them, which the compose throws away: ask first.
void ComposeCtrlV2::AskToComposeItem() {
    if (IsLocked()) return;
    if (ItemComposeViewV2* view = _args.viewForItem) {
        const std::shared_ptr<Item> main = view->GetSelectedItem(0);
        const std::shared_ptr<Item> first = view->GetSelectedItem(1);
        const std::shared_ptr<Item> second = view->GetSelectedItem(2);
        // Only the two materials count, not the main item in slot 0. A main item at level 5 with
        // materials at 1 and 1 composes at once; materials at 1 and 2 bring up the question.
        const bool levelled = first && second && (first->level > 1 || second->level > 1);
        if (main && levelled && view->AskToCompose()) {
            _mode = Mode::ItemAsk;
            return;
        }
    }
    // Also reached when picks are missing, which ComposeItem turns away itself, and when the view
    // did not put up its question.
    ComposeItem();
}

void ComposeCtrlV2::ComposeItem() {
    if (IsLocked()) return;
    ItemComposeViewV2* view = _args.viewForItem;
    if (!_args.composeItem || !view) return;
    const std::shared_ptr<Item> main = view->GetSelectedItem(0);
    const std::shared_ptr<Item> first = view->GetSelectedItem(1);
    const std::shared_ptr<Item> second = view->GetSelectedItem(2);
    if (!main || !first || !second) return;
    // The answer may come inside the call.
    _waitResponse = true;
    // The copy keeps the callable alive if an answer inside the call replaces the arguments or
    // ends this controller.
    const auto composeItem = _args.composeItem;
    composeItem(main->id, first->id, second->id);
}

void ComposeCtrlV2::HideItemAsk() {
    if (ItemComposeViewV2* view = _args.viewForItem) view->HideAsk();
    _mode = Mode::Item;
}

void ComposeCtrlV2::OnComposeItemResponse(bool success, int itemId) {
    if (ItemComposeViewV2* view = _args.viewForItem) {
        view->OnComposeItemResponse(success, itemId);
        // The view takes in the answer first, and then the result is laid over it; this also moves
        // the mode from ItemAsk to ItemResult.
        if (success) ShowItemResult(itemId);
    }
    // The face has closed its question; a mode left at ItemAsk would ignore the picks and compose unasked.
    if (!success && _mode == Mode::ItemAsk) _mode = Mode::Item;
    // Cleared on failure and without a view too, or the controller would go on waiting for an
    // answer it already has.
    _waitResponse = false;
}

// Takes two picks and, unlike items, goes ahead without a question about levels.
void ComposeCtrlV2::ComposeCard() {
    if (IsLocked()) return;
    CardComposeViewV2* view = _args.viewForCard;
    if (!_args.composeCard || !view) return;
    const std::shared_ptr<Card> first = view->GetSelectedCard(0);
    const std::shared_ptr<Card> second = view->GetSelectedCard(1);
    if (!first || !second) return;
    // Set before the call: if it were set afterwards, an answer given inside the call would clear
    // it too early and the flag would stay on.
    _waitResponse = true;
    const auto composeCard = _args.composeCard;
    composeCard(first->id, second->id);
}

// A failure needs no change of mode here, since cards have no question and the mode is still Card.
void ComposeCtrlV2::OnComposeCardResponse(bool success, int cardId) {
    if (CardComposeViewV2* view = _args.viewForCard) {
        view->OnComposeCardResponse(success);
        if (success) ShowCardResult(cardId);
    }
    _waitResponse = false;
}

}  // namespace Ostrevan::Outgame
