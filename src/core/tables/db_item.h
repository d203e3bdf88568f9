#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

// Also the type of the scrolls that level an item up.
enum class ItemType { None, Weapon, Armor, Accessory };

enum class ItemSpriteType { Icon, IconBg, Type, TypeBg };

OSV_COLUMNS(DbItem, Ints(type, stat, cardskill_id), Floats(statVal, grade_statVal, level_statVal), Bools(), Strs(icon),
            IntArrs(), Locals(name));

// One kind of item.
class DbItem_Record : public DbRecord<DbItem_Columns> {
public:
    // "3/5": the scrolls owned against those that the next level needs.
    static void SetItemLevelUpScroll(Label* label, const DbItem_Record* record, int level);
    void SetItemLevelUpScroll(Label* label, int level) const { SetItemLevelUpScroll(label, this, level); }

    static std::string GetSpriteName(const DbItem_Record* record, ItemSpriteType spriteType, Asset<Atlas>& atlas,
                                     int grade = 0);
    std::string GetRecordSpriteName(ItemSpriteType spriteType, Asset<Atlas>& atlas, int grade = 0) const;
    void SetRecordSprite(Sprite* sprite, ItemSpriteType spriteType, int grade = 0) const;
    std::string GetIntSpriteName(Int t, Asset<Atlas>& atlas) const override;
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override;
};

// Equipment, by item id.
class DbItem : public DbTable<DbItem, DbItem_Record> {
public:
    static constexpr int ArrIndexToItemCardSlot = 1;
    static constexpr int ItemCardSlotToArrIndex = -1;

    // An item of that type, or of a random type when there is none; -1 for an empty table.
    int GetRandomId(int type) const;

    void SetItemLevelUpScroll(Label* label, Row row, int level) const {
        Record::SetItemLevelUpScroll(label, row, level);
    }
    void SetSprite(Sprite* sprite, Row row, ItemSpriteType spriteType, int grade = 0) const;
    void SetItemSlotSprite(Sprite* sprite, ItemType itemType) const;

protected:
    void ClearKeys() override;

private:
    mutable std::unordered_map<int, std::vector<int>> _typeDic;
    mutable std::vector<int> _types;
};

}  // namespace Ostrevan
