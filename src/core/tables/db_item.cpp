/*
 * Names the sprites of items, writes the scroll count for a level-up and draws random item ids.
 * The sprite functions meet in GetRecordSpriteName, where DbGrade supplies the backgrounds by
 * grade. GetRandomId groups the ids by type when first needed and keeps the groups until
 * ClearKeys.
 */
#include "core/tables/db_item.h"

#include "core/tables/db_grade.h"
#include "core/tables/db_lv_item.h"
#include "core/tables/reward.h"
#include "core/tables/sprite_data.h"
#include "engine/math/random.h"

namespace Ostrevan {
namespace {

const std::string kItemSlotSpriteNames[] = {"", "item_weapon_slot", "item_armor_slot", "item_accessory_slot"};
const std::string kItemTypeSpriteNames[] = {"", "icon_itemslot_type_weapon", "icon_itemslot_type_armor",
                                            "icon_itemslot_type_accessory"};

// The list must not be empty, and the integer Range has to leave out its upper end, as size() is
// no valid index.
int PickOne(const std::vector<int>& values) {
    return values[Random::Range(0, static_cast<int>(values.size()))];
}

}  // namespace

void DbItem_Record::SetItemLevelUpScroll(Label* label, const DbItem_Record* record, int level) {
    // Without a record or a source of owned counts the label is emptied.
    if (!record || !IOwnedGoods::instance) return DbLabelUtil::SetText(label, "");

    const int owned = IOwnedGoods::instance->GetOwnedScrollCount(record->GetInt(Int::type));
    const int needed = DbLvItem::instance()->GetInt(level, DbLvItem_Int::scroll);
    DbLabelUtil::SetText(label, std::to_string(owned) + "/" + std::to_string(needed));
}

std::string DbItem_Record::GetSpriteName(const DbItem_Record* record, ItemSpriteType spriteType, Asset<Atlas>& atlas,
                                         int grade) {
    // Cleared here too, because a null record never gets to GetRecordSpriteName.
    atlas = {};
    return record ? record->GetRecordSpriteName(spriteType, atlas, grade) : "";
}

std::string DbItem_Record::GetRecordSpriteName(ItemSpriteType spriteType, Asset<Atlas>& atlas, int grade) const {
    atlas = {};
    switch (spriteType) {
        case ItemSpriteType::Icon:
            atlas = SpriteData::FindAtlas(&SpriteData::itemAtlas);
            return DbSpriteUtil::WithGrade(GetStr(Str::icon), grade);
        case ItemSpriteType::IconBg: return DbGrade::GetGradeSpriteName(grade, GradeSpriteType::ItemBg, atlas);
        case ItemSpriteType::Type:
            return SpriteData::Pick(kItemTypeSpriteNames, GetInt(Int::type), &SpriteData::itemAtlas, atlas);
        case ItemSpriteType::TypeBg: return DbGrade::GetGradeSpriteName(grade, GradeSpriteType::ItemTypeBg, atlas);
    }
    return {};
}

void DbItem_Record::SetRecordSprite(Sprite* sprite, ItemSpriteType spriteType, int grade) const {
    DbItem::instance()->SetSprite(sprite, this, spriteType, grade);
}

std::string DbItem_Record::GetIntSpriteName(Int t, Asset<Atlas>& atlas) const {
    return t == Int::type ? GetRecordSpriteName(ItemSpriteType::Type, atlas) : DbRecord::GetIntSpriteName(t, atlas);
}

// The column is ignored: every string column gets the icon.
std::string DbItem_Record::GetStrSpriteName(Str, Asset<Atlas>& atlas) const {
    return GetRecordSpriteName(ItemSpriteType::Icon, atlas);
}

int DbItem::GetRandomId(int type) const {
    // _types doubles as the mark that the groups are built, so a table without items is scanned
    // again at each call.
    if (_types.empty()) {
        for (int id : GetKeysInFileOrder()) {
            const int itemType = GetInt(id, Int::type);
            // Has to come before the next line, which creates the type's entry.
            if (!_typeDic.contains(itemType)) _types.push_back(itemType);
            _typeDic[itemType].push_back(id);
        }
    }
    if (_types.empty()) return -1;
    // The type is drawn first, so types are equally likely whatever their size: with nine items of
    // type 1 and one of type 2, that one comes up half the time.
    if (type < 1 || !_typeDic.contains(type)) type = PickOne(_types);
    return PickOne(_typeDic[type]);
}

void DbItem::SetSprite(Sprite* sprite, Row row, ItemSpriteType spriteType, int grade) const {
    Asset<Atlas> atlas;
    const std::string name = Record::GetSpriteName(row, spriteType, atlas, grade);
    DbSpriteUtil::SetSprite(sprite, atlas, name);
}

void DbItem::SetItemSlotSprite(Sprite* sprite, ItemType itemType) const {
    DbSpriteUtil::SetSprite(sprite, SpriteData::FindAtlas(&SpriteData::windowAtlas), kItemSlotSpriteNames,
                            static_cast<int>(itemType));
}

void DbItem::ClearKeys() {
    DbTable::ClearKeys();
    // Both go together. If _typeDic kept its entries, a rebuild would find the types known, leave
    // _types empty and return -1.
    _typeDic.clear();
    _types.clear();
}

}  // namespace Ostrevan
