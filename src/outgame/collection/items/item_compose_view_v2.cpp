/*
 * Runs the item side of composing: picks go into the slot set, and every change to them is written
 * out in one place. Select and Deselect change the set first and call UpdateOnSelecting only if it
 * accepted the change; that method then settles the compose button, the hints, the stats and the
 * list. The picks live in the slot set alone, so GetSelectedItem reads them from there. A
 * successful response clears the picks and puts the new item into the list, and ShowResult opens
 * it in the detail view.
 */
#include "outgame/collection/items/item_compose_view_v2.h"

#include "core/tables/db_grade.h"
#include "core/tables/db_item.h"
#include "outgame/collection/items/item_detail_view_v2.h"
#include "outgame/collection/items/item_set_view_v2.h"
#include "outgame/collection/lists/item_list_v2.h"
#include "outgame/screens/screen_util.h"
#include "player/data_mngr.h"
#include "player/item.h"

namespace Ostrevan::Outgame {
namespace {

constexpr Color kRed{1, 0.25f, 0.25f, 1};

}  // namespace

void ItemComposeViewV2::SetClickHandlers(std::function<void()> composeClickHandler,
                                         std::function<void()> backClickHandler, std::function<void()> bgClickHandler,
                                         std::function<void(int)> itemSlotClickHandler,
                                         std::function<void(ItemViewV2*)> itemClickHandler,
                                         std::function<void()> filterClickHandler) {
    // The compose handler also serves the Yes button, and the back and background handlers serve
    // several buttons each. The early uses therefore take copies and only the last use of each
    // moves it; a move higher up would leave the later buttons without a usable handler.
    Outgame::SetClickHandler(_compose, composeClickHandler);
    Outgame::SetClickHandler(_back, backClickHandler);
    Outgame::SetClickHandler(_background, bgClickHandler);
    if (_itemSet) _itemSet->SetClickHandlers(std::move(itemSlotClickHandler));
    if (_itemList)
        _itemList->SetClickHandlers(std::move(itemClickHandler), std::move(filterClickHandler), bgClickHandler,
                                    nullptr);
    // As a result display the detail offers no wearing, levelling or breaking up, so those three
    // handlers stay null.
    if (_itemDetail) _itemDetail->SetClickHandlers(nullptr, nullptr, backClickHandler, bgClickHandler, nullptr);
    Outgame::SetClickHandler(_itemDetailOk, backClickHandler);
    Outgame::SetClickHandler(_itemAskYes, std::move(composeClickHandler));
    Outgame::SetClickHandler(_itemAskNo, std::move(backClickHandler));
    Outgame::SetClickHandler(_itemAskBackground, std::move(bgClickHandler));
}

void ItemComposeViewV2::Show() {
    HideResult();
    HideAsk();
    SetActive(_compose, false);
    // Each opening starts without picks, since the slot set would otherwise still hold those of
    // the last visit.
    ClearSelection();
    node()->SetActive(true);
    if (!_itemList) return;
    // The list gets the slot set before it is shown, so that its first showing already has the
    // selection to go by.
    _itemList->SetSelection(_itemSet);
    _itemList->ShowList(true);
}

void ItemComposeViewV2::Hide() {
    HideResult();
    HideAsk();
    SetActive(_compose, false);
    if (_itemList) _itemList->HideList();
    node()->SetActive(false);
}

void ItemComposeViewV2::ClearSelection() {
    if (_itemSet) _itemSet->ClearSelection();
    // -1 brings the guide back and turns the stats and the next-pick hint off.
    UpdateOnSelecting(-1);
}

void ItemComposeViewV2::Select(ItemViewV2* itemView) {
    if (!itemView || !_itemSet) return;
    int slotIndex = -1;
    // A tap on an item that is already picked takes it out and also counts as a change; slotIndex
    // then names the pick to show instead, or is -1. A refused item leaves the whole screen as it
    // was.
    if (_itemSet->AddToSelection(itemView->GetData(), slotIndex)) UpdateOnSelecting(slotIndex);
}

void ItemComposeViewV2::Deselect(int slotIndex) {
    // The stats move to the slot before the emptied one: taking out slot 2 shows slot 1, and
    // taking out slot 0 gives -1 and so the guide.
    if (_itemSet && _itemSet->RemoveFromSelection(slotIndex)) UpdateOnSelecting(slotIndex - 1);
}

std::shared_ptr<Item> ItemComposeViewV2::GetSelectedItem(int slotIndex) const {
    return _itemSet ? _itemSet->GetItemInSlot(slotIndex) : nullptr;
}

void ItemComposeViewV2::UpdateOnSelecting(int slotIndex) {
    // With three slots, the first pick turns the next-pick hint on and keeps the compose button
    // off; the pick that fills the last slot swaps the two.
    const bool all = _itemSet && _itemSet->IsSelectedAll();
    SetActive(_compose, all);
    SetActive(_selectNext, slotIndex >= 0 && !all);
    const std::shared_ptr<Item> item = slotIndex >= 0 ? GetSelectedItem(slotIndex) : nullptr;
    if (item) {
        ShowStats(*item, slotIndex);
    } else {
        SetActive(_composeGuide, true);
        SetActive(_itemOptRoot, false);
    }
    // Comes after the slot set has changed, so that the list is refreshed against the new picks.
    if (_itemList) _itemList->UpdateList(false);
}

void ItemComposeViewV2::ShowStats(const Item& item, int slotIndex) {
    const int cost = DbGrade::instance()->GetInt(item.grade, DbGrade_Int::composeCost);
    const User* user = CurrentUser();
    // Gold equal to the cost is enough, while a cost below 1 or a missing user counts as not
    // affordable. This only colours the price; the compose button depends on the picks alone.
    const bool affordable = cost >= 1 && user && user->gold >= cost;
    if (_composeCost) {
        _composeCost->SetText(FormatNumber(cost, "N0"));
        _composeCost->SetColor(affordable ? Color{} : kRed);
    }
    SetActive(_composeGuide, false);
    SetActive(_itemOptRoot, true);
    ShowOnly(_selected, slotIndex);
    // Also guards the access to the first label below.
    if (_itemOpts.empty()) return;

    const DbItem_Record* record = item.record();
    if (!record) {
        for (Label* label : _itemOpts) SetActive(label, false);
        return;
    }
    ItemDetailViewV2::ShowStatLine(_itemOpts[0], record->GetInt(DbItem_Int::stat), item.statValue());
    const std::vector<ItemSecondaryStat> secondary = item.secondaryStats();
    // Label 0 holds the main stat, so label n shows secondary stat n - 1. With four labels and two
    // secondary stats, labels 1 and 2 are filled and label 3 is hidden.
    for (int index = 1; index < std::ssize(_itemOpts); ++index) {
        if (index <= std::ssize(secondary)) {
            ItemDetailViewV2::ShowStatLine(_itemOpts[index], secondary[index - 1].statId, secondary[index - 1].value);
        } else {
            SetActive(_itemOpts[index], false);
        }
    }
}

bool ItemComposeViewV2::AskToCompose() {
    // False tells the caller that there is no question to show, so no answer will come from its
    // buttons.
    if (!_itemAskRoot) return false;
    _itemAskRoot->SetActive(true);
    return true;
}

void ItemComposeViewV2::HideAsk() {
    SetActive(_itemAskRoot, false);
}

void ItemComposeViewV2::OnComposeItemResponse(bool success, int itemId) {
    // The question closes on failure too, but the picks then stay for another try.
    HideAsk();
    if (success) {
        if (node()->IsActiveInTree()) SoundMngr::Play(SoundType::ItemCompose);
        ClearSelection();
        if (_itemList) {
            _itemList->AddNewItem(itemId);
            // ClearSelection has already refreshed the list, but before the new item was in it.
            _itemList->UpdateList(false);
        }
    }
    if (const DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
}

bool ItemComposeViewV2::ShowResult(int itemId) {
    if (!_itemDetail) return false;
    // The last false makes the detail open even though it is hidden. The return value tells only
    // that there is a detail view, not that the id was found.
    _itemDetail->Set(itemId, _itemList ? &_itemList->GetNewItemSet() : nullptr, false, false);
    return true;
}

void ItemComposeViewV2::HideResult() {
    if (_itemDetail) _itemDetail->Hide();
}

}  // namespace Ostrevan::Outgame
