// The player's equipment.
#include "core/tables/db_grade.h"
#include "core/tables/db_item.h"
#include "core/tables/db_lv_item.h"
#include "engine/math/random.h"
#include "player/amounts.h"
#include "player/answer.h"
#include "player/data_mngr.h"

namespace Ostrevan {

namespace {

// Both fields go together: card_id tells whether the item is worn, and card_slot where.
void TakeOff(Item& item) {
    item.card_id = item.card_slot = 0;
}

// A missing material fails, and so does the item itself, which is recognized by its address. Type
// and grade must both match.
bool IsMaterialFor(const Item* material, const Item& item) {
    return material && material != &item && material->typeInt() == item.typeInt() && material->grade == item.grade;
}

// New items come first, as false sorts before true, then higher grade and higher level. Type and
// id settle ties.
auto CollectionOrder(const std::shared_ptr<Item>& item) {
    return std::tuple(!item->isNew(), -int64_t{item->grade}, -int64_t{item->level}, item->typeInt(), item->id);
}

}  // namespace

void DataMngr::EquipItem(int item_idx, int card_idx, int card_slot, SuccessFailDelegate callback) {
    const std::shared_ptr<Item> item = GetUserItem(item_idx);
    // A slot's number is the type number of the items it takes, so an item fits just one slot of a
    // card.
    if (!GetUserCard(card_idx) || !item || item->typeInt() != card_slot) return Answer(callback, false);

    const Items worn = _user->FindItemsOfCard(card_idx);
    // The old item comes off before the new one goes on. If the item is already in this slot, it
    // is taken off here and put back below; the other order would leave it unworn.
    if (const auto old = std::ranges::find(worn, card_slot, &Item::card_slot); old != worn.end()) TakeOff(**old);
    // Overwriting the card id also moves an item that another card was wearing.
    item->card_id = card_idx;
    item->card_slot = card_slot;
    // Worn and spare items count differently in HasComposableItems, so its answer may have
    // changed.
    ResetComposableItems();
    Answer(callback, true);
    SaveDataToLocal();
}

// An item that is not worn also ends in success.
void DataMngr::UnequipItem(int id, SuccessFailDelegate callback) {
    const std::shared_ptr<Item> item = GetUserItem(id);
    if (!item) return Answer(callback, false);
    TakeOff(*item);
    ResetComposableItems();
    Answer(callback, true);
    SaveDataToLocal();
}

void DataMngr::UpgradeItem(int id, int material_id1, int material_id2, SuccessFailDelegate callback) {
    const std::shared_ptr<Item> item = GetUserItem(id);
    const std::shared_ptr<Item> first = GetUserItem(material_id1);
    const std::shared_ptr<Item> second = GetUserItem(material_id2);
    if (!item || item->isMaxGrade()) return Answer(callback, false);
    // Comparing the two materials keeps one item from being used twice. It also rejects two
    // missing ones.
    if (first == second || !IsMaterialFor(first.get(), *item) || !IsMaterialFor(second.get(), *item))
        return Answer(callback, false);
    // The cost belongs to the grade before the upgrade. A cost of 0 or less means the upgrade is
    // not offered.
    const int cost = DbGrade::instance()->GetInt(item->grade, DbGrade_Int::composeCost);
    if (cost <= 0 || _user->gold < cost) return Answer(callback, false);

    _user->gold -= cost;
    item->Upgrade();
    // Resets the remembered composable answer as well, which covers the item's change of grade.
    RemoveItem({first, second});
    _user->actCounter.IncItemCompose();
    // Counted after the upgrade, so the new grade is the one recorded.
    _user->actCounter.IncItemGet(item->grade);
    SucceedAndSave(callback);
}

void DataMngr::LevelUpItem(int id, SuccessFailDelegate callback) {
    const std::shared_ptr<Item> item = GetUserItem(id);
    if (!item || !DbLvItem::instance()->HasData(item->level)) return Answer(callback, false);
    // These checks come before any payment, because the lines below subtract gold and scrolls
    // without testing the amounts.
    if (!item->hasLevelUpCost() || item->needUpgradeToLevelup() || !item->hasLevelUpScroll())
        return Answer(callback, false);

    // Gold and scrolls are both priced at the old level, so the level must rise after them.
    _user->gold -= item->levelUpCost();
    LogIfDown(UserNumber::Gold, item->levelUpCost(), LogSpendGold::ItemLevelUp);
    item->GetScroll()->stack -= item->levelUpScroll();
    ++item->level;
    _user->actCounter.IncItemLevelUp();
    Answer(callback, true);
    SaveDataToLocal();
}

void DataMngr::DecomposeItem(int id, DecomposeDelegate callback) {
    const std::shared_ptr<Item> item = GetUserItem(id);
    int scrolls = 0;
    int gold = 0;
    // An item that yields no scrolls or no gold is refused and kept, even if it would yield the
    // other.
    if (!item || !item->GetDecomposeReward(scrolls, gold) || scrolls == 0 || gold == 0)
        return Answer(callback, false, 0, 0, 0);

    AddAmount(_user->gold, gold);
    // Passing false keeps the scrolls out of the reward list; the callback reports them instead.
    AddScroll(Scroll(item->typeInt(), scrolls), false);
    RemoveItem({item});
    // The local pointer keeps the item alive after its removal, so its type can still be read.
    Answer(callback, true, item->typeInt(), scrolls, gold);
    SaveDataToLocal();
}

void DataMngr::RemoveItem(Items items) {
    if (!_user) return;
    // Items are matched by pointer, so a copy with the same id would not be removed.
    for (const std::shared_ptr<Item>& item : items) std::erase(_user->items, item);
    ResetComposableItems();
}

DataMngr::Items DataMngr::GetUserItems(bool includeEquipped) {
    if (!_user) return {};
    Items items = _user->items;
    if (!includeEquipped) std::erase_if(items, [](const auto& item) { return item->card_id >= 1; });
    std::ranges::stable_sort(items, {}, CollectionOrder);
    // Only the complete list may replace the profile's own, now in sorted order.
    if (includeEquipped) _user->items = items;
    return items;
}

bool DataMngr::AddItem(const Item& newItem, bool addToReward, bool addToRewardHead, RewardFromType from) {
    if (!_user || newItem.delete_) return false;
    const auto item = std::make_shared<Item>(newItem);
    item->Update();
    // Judged after Update, and before the item gets an id or enters the list, so a refused item
    // leaves the profile unchanged.
    if (item->item_id <= 0) return false;

    item->id = _user->GetNewItemId();
    _user->items.push_back(item);
    _user->actCounter.IncItemGet(item->grade);
    cachedItems->Add(item->id);
    ResetComposableItems();
    if (addToReward) AddReward(RewardType::Item, item->id, 1, addToRewardHead, from);
    return true;
}

void DataMngr::AddItemList(const std::vector<Item>& list, bool addToReward, bool addToRewardHead, RewardFromType from) {
    for (const Item& item : list) AddItem(item, addToReward, addToRewardHead, from);
}

// Includes max, as Random::Range leaves out its upper end: 1 and 3 become Range(1, 4). max must be
// below the largest int, or the addition overflows.
int DataMngr::GetRandom(int min, int max) {
    return Random::Range(min, max + 1);
}

std::optional<Item> DataMngr::GetRandomItem(int grade) {
    const int itemId = DbItem::instance()->GetRandomId(static_cast<int>(ItemType::None));
    return itemId < 1 ? std::nullopt : std::optional(Item(itemId, grade));
}

std::optional<Item> DataMngr::GetRandomItem(int minGrade, int maxGrade) {
    return GetRandomItem(GetRandom(minGrade, maxGrade));
}

bool DataMngr::HasComposableItems() {
    if (!_hasComposableItems && _user && !_user->items.empty()) {
        _hasComposableItems = false;
        // Ends at the first grade where one of the three types has enough items. The last grade in
        // the table is left out, having none above it.
        for (int grade = 1; !*_hasComposableItems && DbGrade::instance()->HasData(grade + 1); ++grade) {
            _hasComposableItems = HasComposableItems(_user->items, ItemType::Weapon, grade) ||
                                  HasComposableItems(_user->items, ItemType::Armor, grade) ||
                                  HasComposableItems(_user->items, ItemType::Accessory, grade);
        }
    }
    return _hasComposableItems.value_or(false);
}

// Only the item that is upgraded may be a worn one.
bool DataMngr::HasComposableItems(const Items& items, ItemType itemType, int grade) {
    int spare = 0;
    int worn = 0;
    for (const std::shared_ptr<Item>& item : items) {
        if (item->grade == grade && item->type() == itemType) ++(item->card_id > 0 ? worn : spare);
    }
    // Worn items add at most 1: with 2 spare and 4 worn the sum is 3, and with 1 spare and 4 worn
    // it is 2.
    return spare + std::min(worn, 1) >= Item::UpgradeSelectCount;
}

}  // namespace Ostrevan
