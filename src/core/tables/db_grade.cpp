/*
 * Maps grades to sprite names and draws random grades by weight. The static GetGradeSpriteName
 * makes the choice for record and table alike, and both set sprites through
 * DbGrade::SetGradeSprite, where a record's key is its grade.
 */
#include "core/tables/db_grade.h"

#include <algorithm>

#include "core/tables/sprite_data.h"
#include "engine/math/random.h"

namespace Ostrevan {
namespace {

// The grade is the position in these lists: 0 is the off look, and grade 2 has
// "icon_itemslot_green" as its item background.
const std::string kCardFrameSpriteNames[] = {"item_frame_off", "Wyvel_frame_t1", "Wyvel_frame_t2",
                                             "Wyvel_frame_t3", "Wyvel_frame_t4", "Wyvel_frame_t5"};
const std::string kItemBgSpriteNames[] = {"icon_itemslot_gray_off", "icon_itemslot_gray",   "icon_itemslot_green",
                                          "icon_itemslot_blue",     "icon_itemslot_purple", "icon_itemslot_emerald"};
const std::string kItemTypeBgSpriteNames[] = {"icon_itemslot_type_gray_off", "icon_itemslot_type_gray",
                                              "icon_itemslot_type_green",    "icon_itemslot_type_blue",
                                              "icon_itemslot_type_purple",   "icon_itemslot_type_emerald"};

}  // namespace

std::string DbGrade_Record::GetGradeSpriteName(int grade, GradeSpriteType spriteType, Asset<Atlas>& atlas) {
    atlas = {};
    switch (spriteType) {
        case GradeSpriteType::CardFrame:
            return SpriteData::Pick(kCardFrameSpriteNames, grade, &SpriteData::cardAtlas, atlas);
        case GradeSpriteType::ItemBg: return SpriteData::Pick(kItemBgSpriteNames, grade, &SpriteData::itemAtlas, atlas);
        case GradeSpriteType::ItemTypeBg:
            return SpriteData::Pick(kItemTypeBgSpriteNames, grade, &SpriteData::itemAtlas, atlas);
    }
    return {};
}

void DbGrade_Record::SetGradeSprite(Sprite* sprite, GradeSpriteType spriteType) const {
    DbGrade::instance()->SetGradeSprite(sprite, GetKey(), spriteType);
}

std::string DbGrade_Record::GetStrSpriteName(Str t, Asset<Atlas>& atlas) const {
    // Columns other than icon_item get the card atlas.
    atlas = SpriteData::FindAtlas(t == Str::icon_item ? &SpriteData::itemAtlas : &SpriteData::cardAtlas);
    return GetStr(t);
}

int DbGrade::GetRandom(int min, int max) const {
    // An empty table still gives a grade of at least 1.
    if (GetKeys().empty()) return std::max(min, 1);

    const auto weightOf = [&](int grade) { return static_cast<float>(GetInt(grade, Int::weight)); };
    float total = 0;
    for (int grade : GetKeys()) {
        if (grade >= min && grade <= max) total += weightOf(grade);
    }

    const float draw = Random::Range(0.0f, 1.0f);
    // A range without weight, or min above max, ends here, before the division below.
    if (total == 0) return min;
    float sum = 0;
    for (int grade : GetKeys()) {
        if (grade < min || grade > max) continue;
        sum += weightOf(grade);
        // With weights 70, 25 and 5 for grades 1 to 3 and a draw of 0.9, 0.7 is too small and 0.95
        // is enough, so grade 2 comes back. The last quotient is 1, as both loops add the same
        // weights in the same order.
        if (draw <= sum / total) return grade;
    }
    return min;
}

void DbGrade::SetGradeSprite(Sprite* sprite, int grade, GradeSpriteType spriteType) const {
    Asset<Atlas> atlas;
    const std::string name = GetGradeSpriteName(grade, spriteType, atlas);
    DbSpriteUtil::SetSprite(sprite, atlas, name);
}

void DbGrade::SetGradeSprite(Sprite* sprite, const Record* record, GradeSpriteType spriteType) const {
    // No record counts as grade 0, the off look.
    SetGradeSprite(sprite, record ? record->GetKey() : 0, spriteType);
}

}  // namespace Ostrevan
