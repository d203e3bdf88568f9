/*
 * Picks a sprite name out of a list by its index, giving an empty name when the index is out of
 * range, and writes a grade into an icon's name.
 */
#include "core/tables/db_sprite_util.h"
#include "engine/base/format.h"

namespace Ostrevan {

bool DbSpriteUtil::TryGetSpriteNameFromArr(Names spriteNames, int spriteNameIndex, std::string& value) {
    const bool inRange = spriteNameIndex >= 0 && spriteNameIndex < std::ssize(spriteNames);
    value = inRange ? spriteNames[spriteNameIndex] : "";
    return inRange;
}

std::string DbSpriteUtil::GetSpriteNameFromArr(Names spriteNames, int spriteNameIndex) {
    std::string name;
    TryGetSpriteNameFromArr(spriteNames, spriteNameIndex, name);
    return name;
}

std::string DbSpriteUtil::WithGrade(std::string_view icon, int grade) {
    // Grade 1 or below keeps the name as it is.
    return grade > 1 ? ReplaceAll(icon, "t1", "t" + std::to_string(grade)) : std::string(icon);
}

}  // namespace Ostrevan
