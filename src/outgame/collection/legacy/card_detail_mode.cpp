/*
 * Runs the older card detail panel: it shows one card, lists items by type and sends the requests
 * that put an item on the card or take it off. OnCreate ties the clicks of the child panels to the
 * handlers here. Setting an owned card fills the description and the item list, and a click on an
 * item opens its detail. The equip and unequip buttons there take the hub's lock and ask the user
 * data for the change; the reply goes to OnItemResponse, which releases the lock and redraws.
 */
#include "outgame/collection/legacy/card_detail_mode.h"

#include "core/tables/db_card.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/cards/card_stat.h"
#include "outgame/collection/legacy/legacy_util.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

bool PassesFilter(const Item& item, CardDetailMode::Filter filter) {
    // The filter value is compared with the item's type number, so Filter must keep the order of
    // the item types.
    return filter == CardDetailMode::Filter::All || item.typeInt() == static_cast<int>(filter);
}

// The hub lets requests through, and is told that one is out.
IOutgameHub* LockForRequest(const void* locker) {
    // Null means that nothing was locked. After any other result OnItemResponse must unlock with
    // the same locker.
    IOutgameHub* hub = IOutgameHub::instance;
    if (!hub || !hub->CanChangeMode()) return nullptr;
    hub->LockModeChange(locker);
    return hub;
}

}  // namespace

void CardDetailMode::OnCreate() {
    if (_cardInfo) {
        if (_cardInfo->skills)
            _cardInfo->skills->SetClickHandler(this, [this](CardSkill* skill) { OnClickSkill(skill); });
        if (_cardInfo->stats)
            _cardInfo->stats->SetClickHandler(this, [this](CardStat* stat) { OnClickCardStat(stat); });
        if (_cardInfo->items) _cardInfo->items->SetClickHandler(this, [this](ItemButton* item) { OnClickItem(item); });
    }
    if (_itemInfo) {
        _itemInfo->SetChangeCallback([this] { UpdateAll(); });
        if (_itemInfo->equipButton) _itemInfo->equipButton->onClick.Add(this, [this] { OnItemEquip(); });
        if (_itemInfo->unequipButton) _itemInfo->unequipButton->onClick.Add(this, [this] { OnItemUnequip(); });
    }
    for (int index = 0; index < std::ssize(_filterButtons); ++index) {
        Button* button = _filterButtons[index];
        if (!button) continue;
        if (index >= FilterButtonCount) {
            button->node()->SetActive(false);
            continue;
        }
        // Index 0 gives Weapon, 1 Armor, 2 Accessory, and the last, 3, gives All.
        const Filter filter = index < FilterButtonCount - 1 ? static_cast<Filter>(index + 1) : Filter::All;
        button->onClick.Add(this, [this, filter] { UpdateItems(filter); });
        // The scene switches among the four; only the first shows at first.
        button->node()->SetActive(index == 0);
    }
    if (_itemUpgradeMode) _itemUpgradeMode->SetUpgradCallback([this] { OnItemUpgraded(); });
    if (_itemGrid) _itemGridCtrl.emplace(_itemGrid, _itemTemplate);
}

void CardDetailMode::OnDisable() {
    HidePopups(true, true, true);
    if (DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
    // A copy, so the callback can be replaced through SetDisableCallback while it runs.
    if (const Callback onDisable = _onDisable) onDisable();
}

void CardDetailMode::Set(const std::shared_ptr<Card>& card) {
    // A card without a table row counts as none; the node keeps its state then.
    if (!card || !DbCard::instance()->GetRecord(card->card_id)) {
        _id = _card_id = -1;
        _card = nullptr;
        return;
    }
    _card = card;
    _id = card->id;
    _card_id = card->card_id;
    if (_cardInfo) _cardInfo->Set(card);
    UpdateItems(Filter::All);
    node()->SetActive(true);
}

void CardDetailMode::Set(int id) {
    const DataMngr* data = DataMngr::instance();
    Set(id >= 1 && data ? data->GetUserCard(id) : nullptr);
}

void CardDetailMode::SetNotHaveCardId(int card_id) {
    _id = -1;
    _card = nullptr;
    if (card_id <= 0) {
        _card_id = -1;
        return;
    }
    _card_id = card_id;
    if (_cardInfo) _cardInfo->SetNotHaveCardId(card_id);
    if (_itemGridCtrl) _itemGridCtrl->ApplyToItems(&ItemUpgradeMode::HideItemButton);
    node()->SetActive(true);
}

void CardDetailMode::UpdateItems(Filter filter) {
    // Stored before the early returns, since OnItemUpgraded rebuilds the list from it.
    _filter = filter;
    if (!_itemGrid) return;
    DataMngr* data = DataMngr::instance();
    if (!_itemTemplate || !data || !data->user() || !_itemGridCtrl) return _itemGrid->node()->SetActive(false);
    _itemGrid->node()->SetActive(true);

    int index = 0;
    for (const std::shared_ptr<Item>& item : data->GetUserItems(false)) {
        if (!PassesFilter(*item, filter)) continue;
        MakeItemButton(
            *_itemGridCtrl, this, item, [this](ItemButton* cell) { OnClickItem(cell); }, index);
    }
    FinishItemList(*_itemGridCtrl, index);
}

void CardDetailMode::HidePopups(bool hideItemInfo, bool hideSkilltooltips, bool hideStatTooltips) {
    if (hideItemInfo) SetActive(_itemInfo, false);
    if (!_cardInfo) return;
    if (hideSkilltooltips && _cardInfo->skills) _cardInfo->skills->HideTooltips();
    if (hideStatTooltips && _cardInfo->stats) _cardInfo->stats->HideTooltips();
}

void CardDetailMode::OnClickSkill(CardSkill* skill) {
    // Closing comes first: after ShowTooltip it would hide the tooltip just opened.
    HidePopups(true, true, true);
    if (skill) skill->ShowTooltip(false);
}

void CardDetailMode::OnClickCardStat(CardStat* stat) {
    HidePopups(true, true, true);
    if (stat) stat->ShowTooltip(false);
}

void CardDetailMode::OnClickItem(ItemButton* item) {
    if (!item) return;
    if (_itemInfo) _itemInfo->Set(item->GetData());
    item->SetNew(false);
}

void CardDetailMode::OnItemEquip() {
    DataMngr* data = DataMngr::instance();
    if (!data || !_itemInfo) return;
    const std::shared_ptr<Item> item = _itemInfo->GetData();
    // The lock is tried last, so a missing item cannot leave it held with no request to end it.
    if (!item || !LockForRequest(this)) return;
    // The reply may come after the panel is gone, so it goes through a handle that is tested
    // first.
    data->EquipItem(item->id, _id, item->typeInt(), [handle = Handle(this)](bool success) {
        if (handle) handle->OnItemResponse(success, true);
    });
}

void CardDetailMode::OnItemUnequip() {
    DataMngr* data = DataMngr::instance();
    if (!data || !_itemInfo || !LockForRequest(this)) return;
    data->UnequipItem(_itemInfo->id(), [handle = Handle(this)](bool success) {
        if (handle) handle->OnItemResponse(success, false);
    });
}

void CardDetailMode::OnItemResponse(bool success, bool equipped) {
    // Comes before the success test, or a failed request would leave mode changes locked.
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(this);
    if (!success) return;
    UpdateCardStatAndItem();
    // This also resets a narrower filter: a list on Armor shows the other types again.
    UpdateItems(Filter::All);
    PlayUiSound(equipped ? _sfx_itemEquip : _sfx_itemUnequip);
}

void CardDetailMode::UpdateCardStatAndItem() {
    if (_cardInfo && _cardInfo->items) _cardInfo->items->SetCard(_card);
}

void CardDetailMode::UpdateAll() {
    UpdateCardStatAndItem();
    UpdateItems(Filter::All);
}

void CardDetailMode::OnItemUpgraded() {
    // Keeps the current filter, unlike UpdateAll. A hidden panel is skipped, as Set(card) fills
    // the list anew when it opens the panel.
    if (node()->IsActiveInTree()) UpdateItems(_filter);
}

}  // namespace Ostrevan::Outgame
