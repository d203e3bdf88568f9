#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

enum class GradeSpriteType { CardFrame, ItemBg, ItemTypeBg };

OSV_COLUMNS(DbGrade, Ints(maxLevel_item, weight, price_card, composeCost, decomposeScroll, decomposeGold),
            Floats(gradeUpChance), Bools(), Strs(icon_item, icon_card), IntArrs(), Locals(name_item, name_card));

// One grade.
class DbGrade_Record : public DbRecord<DbGrade_Columns> {
public:
    // Grade 0 gives the look of an empty slot.
    static std::string GetGradeSpriteName(int grade, GradeSpriteType spriteType, Asset<Atlas>& atlas);
    void SetGradeSprite(Sprite* sprite, GradeSpriteType spriteType) const;
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override;
};

// The grades of cards and items, from 1.
class DbGrade : public DbTable<DbGrade, DbGrade_Record> {
public:
    void ReadIconData(std::string_view input) override { Read(input, true); }

    // Draws by weight, both ends included; `min` when the range holds no weight.
    int GetRandom(int min, int max) const;

    static std::string GetGradeSpriteName(int grade, GradeSpriteType spriteType, Asset<Atlas>& atlas) {
        return Record::GetGradeSpriteName(grade, spriteType, atlas);
    }
    void SetGradeSprite(Sprite* sprite, int grade, GradeSpriteType spriteType) const;
    void SetGradeSprite(Sprite* sprite, const Record* record, GradeSpriteType spriteType) const;
};

}  // namespace Ostrevan
