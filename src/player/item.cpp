/*
 * Fills in what a reward left open in an item, works out its stats and level-up needs from the
 * tables, and answers questions that depend on the current profile. Item's Update settles the
 * grade first and the item id next, then lets the base class draw secondary stats up to that
 * grade. Without a profile, the queries that need one answer false or null.
 */
#include "player/item.h"

#include "core/tables/db_grade.h"
#include "core/tables/db_item.h"
#include "core/tables/db_item_secondary.h"
#include "core/tables/db_lv_item.h"
#include "player/profile_owner.h"
#include "player/random_pick.h"
#include "player/user.h"

namespace Ostrevan {
namespace {

// Far above any real grade; a saved one may be anything.
constexpr int kMostSecondaryStats = 100;

DataStore<int>* SeenItems() {
    return IProfileOwner::current ? IProfileOwner::current->GetSeenItems() : nullptr;
}

}  // namespace

void Base_Item::Update() {
    const std::vector<int>& ids = DbItemSecondary::instance()->GetKeys();
    // With an empty table there is nothing to draw, and the cap bounds the loop when a saved grade
    // is huge. Stats already held stay: an item of grade 3 with two of them draws one more.
    while (!ids.empty() && std::ssize(secondary) < std::min(grade, kMostSecondaryStats))
        secondary.push_back(PickRandomId(ids));
}

int Base_Item::GetRandomItemId(int type) {
    return DbItem::instance()->GetRandomId(type);
}

std::vector<ItemSecondaryStat> Base_Item::secondaryStats() const {
    const DbItemSecondary& table = *DbItemSecondary::instance();
    std::vector<ItemSecondaryStat> stats;
    // A key that was drawn twice gives two entries; they are not summed here.
    for (const int key : secondary)
        stats.push_back(
            {table.GetInt(key, DbItemSecondary_Int::stat), table.GetFloat(key, DbItemSecondary_Float::value)});
    return stats;
}

const DbItem_Record* Base_Item::record() const {
    return DbItem::instance()->GetRecord(item_id);
}
int Base_Item::typeInt() const {
    return DbItem::instance()->GetInt(item_id, DbItem_Int::type);
}
int Base_Item::statId() const {
    return DbItem::instance()->GetInt(item_id, DbItem_Int::stat);
}

float Base_Item::statValue() const {
    const DbItem_Record* row = record();
    if (!row) return 0;
    // Grade and level count from 1, so both growth terms are 0 there. A base of 10 with 5 a grade
    // and 2 a level gives 10 + 10 + 6 = 26 at grade 3 and level 4.
    return row->GetFloat(DbItem_Float::statVal) +
           row->GetFloat(DbItem_Float::grade_statVal) * static_cast<float>(grade - 1) +
           row->GetFloat(DbItem_Float::level_statVal) * static_cast<float>(level - 1);
}

bool Base_Item::isMaxGrade() const {
    // The grade table alone sets the limit: the highest grade is the one with no row after it.
    return !DbGrade::instance()->HasData(grade + 1);
}
int Base_Item::levelUpGrade() const {
    return DbLvItem::instance()->GetInt(level, DbLvItem_Int::grade);
}
int Base_Item::levelUpScroll() const {
    return DbLvItem::instance()->GetInt(level, DbLvItem_Int::scroll);
}
int Base_Item::levelUpCost() const {
    return DbLvItem::instance()->GetInt(level, DbLvItem_Int::cost);
}

Item::Item(int itemId, int itemGrade) {
    item_id = itemId;
    grade = itemGrade;
    Item::Update();
}

void Item::Update() {
    if (!grades.empty()) grade = GetRandomGrade();
    // Clearing the choices makes the draw happen once, so a later Update, such as the one in
    // Upgrade, keeps the grade it finds.
    grades.clear();
    if (item_id < 1) item_id = GetRandomItemId(itemType);
    Base_Item::Update();
}

void Item::Upgrade() {
    if (isMaxGrade()) return;
    ++grade;
    // The higher grade makes room for another secondary stat, which is drawn here.
    Update();
}

bool Item::isNew() const {
    return SeenItems() && !SeenItems()->Contains(id);
}

void Item::SetOld() const {
    if (SeenItems()) SeenItems()->Save(id);
}

Scroll* Item::GetScroll() const {
    return CurrentUser() ? CurrentUser()->FindScroll(typeInt()) : nullptr;
}

std::shared_ptr<Card> Item::GetEquippedCard() const {
    // An id below 1 means that no card carries the item.
    return card_id >= 1 && CurrentUser() ? CurrentUser()->FindCard(card_id) : nullptr;
}

bool Item::hasLevelUpCost() const {
    return CurrentUser() && CurrentUser()->gold >= levelUpCost();
}

bool Item::hasLevelUpScroll() const {
    return GetScroll() && GetScroll()->stack >= levelUpScroll();
}

bool Item::GetDecomposeReward(int& scroll, int& gold) const {
    if (!DbLvItem::instance()->GetDecomposeReward(level, scroll, gold)) return false;
    // The grade's share comes on top of the level's, and is left out when the level has no reward
    // to give.
    scroll += DbGrade::instance()->GetInt(grade, DbGrade_Int::decomposeScroll);
    gold += DbGrade::instance()->GetInt(grade, DbGrade_Int::decomposeGold);
    return true;
}

}  // namespace Ostrevan
