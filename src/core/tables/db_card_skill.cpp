/*
 * Turns card skill rows into sprite names and level labels, and finds skill ids by type and level.
 * Both lookup maps are built from the table's keys at first use, returned by reference and dropped
 * in ClearKeys, so a reference must not be kept beyond that call.
 */
#include "core/tables/db_card_skill.h"

#include "core/tables/sprite_data.h"
#include "core/text/level_text.h"

namespace Ostrevan {

std::string DbCardSkill_Record::GetStrSpriteName(Str t, Asset<Atlas>& atlas) const {
    atlas = SpriteData::FindAtlas(&SpriteData::skillAtlas);
    return GetStr(t);
}

std::string DbCardSkill_Record::GetIntLabelText(Int t) const {
    return t == Int::level && GetInt(t) > 0 ? FormatLevel(LevelForms::Dotted, GetInt(t)) : "";
}

const DbCardSkill::TypeLevelDic& DbCardSkill::skillTypeLevelDic() const {
    if (_skillTypeLevelDic) return *_skillTypeLevelDic;

    TypeLevelDic& ids = _skillTypeLevelDic.emplace();
    for (int id : GetKeys()) {
        const int type = GetInt(id, Int::type);
        const int level = GetInt(id, Int::level);
        // Rows without a positive type and level stay out, so GetSkillId gives 0 for them.
        if (type > 0 && level > 0) ids[type][level] = id;
    }
    return ids;
}

const std::map<int, int>& DbCardSkill::GetSkillTypeToIdDic() const {
    if (_skillTypeToId) return *_skillTypeToId;

    auto& ids = _skillTypeToId.emplace();
    for (int id : GetKeys()) {
        // Unlike the map above, this one takes negative types too and ignores the level.
        if (const int type = GetInt(id, Int::type); type != 0) ids[type] = id;
    }
    return ids;
}

int DbCardSkill::GetSkillId(int type, int level) const {
    const TypeLevelDic& types = skillTypeLevelDic();
    int id = 0;
    if (const auto levels = types.find(type); levels != types.end()) TryGetValue(levels->second, level, id);
    return id;
}

void DbCardSkill::ClearKeys() {
    DbTable::ClearKeys();
    _skillTypeLevelDic.reset();
    _skillTypeToId.reset();
}

}  // namespace Ostrevan
