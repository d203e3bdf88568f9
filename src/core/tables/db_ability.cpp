/*
 * Works out an ability's value at a level, fills description labels with it and finds abilities by
 * the stat they raise.
 */
#include "core/tables/db_ability.h"

#include "core/tables/sprite_data.h"

namespace Ostrevan {

float DbAbility_Record::GetStat(int abilLevel) const {
    const float basicValue = GetFloat(Float::basicValue);
    // Growth starts at level 2: with a basicValue of 10 and an addValue of 2, level 3 gives 10 + 2
    // * 2 = 14. Level 1 and anything lower give 10.
    return abilLevel <= 1 ? basicValue : basicValue + GetFloat(Float::addValue) * static_cast<float>(abilLevel - 1);
}

void DbAbility_Record::SetDescription(Label* label, int abilLevel) const {
    SetLocalLabel(label, Local::description, {GetStat(abilLevel)});
}

std::string DbAbility_Record::GetStrSpriteName(Str t, Asset<Atlas>& atlas) const {
    atlas = SpriteData::FindAtlas(&SpriteData::skillAtlas);
    return GetStr(t);
}

bool DbAbility::TryGetAbilId(int dbStatType, int& abilId) const {
    if (!_dbStatTypeToAbilIdDic) {
        auto& ids = _dbStatTypeToAbilIdDic.emplace();
        for (int id : GetKeysInFileOrder()) {
            // A later row overwrites an earlier one with the same stat, so file order decides.
            // Stats of 0 or less are left out.
            if (const int stat = GetInt(id, Int::stat); stat > 0) ids[stat] = id;
        }
    }
    return TryGetValue(*_dbStatTypeToAbilIdDic, dbStatType, abilId);
}

void DbAbility::SetDescription(Label* label, Row row, int abilLevel) const {
    SetLocalLabel(label, row, Local::description, {GetStat(row, abilLevel)});
}

void DbAbility::ClearKeys() {
    DbTable::ClearKeys();
    // The index is made from the keys, so it must go with them and be rebuilt on the next lookup.
    _dbStatTypeToAbilIdDic.reset();
}

}  // namespace Ostrevan
