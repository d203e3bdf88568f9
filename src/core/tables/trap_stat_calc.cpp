/*
 * Works out a trap's stats from several tables. GetStat sends each stat to its source: the level
 * itself, a unit's base value with growth, the skill row for that level, or the racing row for
 * that level. Unit and skill lookups try the trap's own unit first and then the substitute from
 * `sameUnit`. Nothing is cached, so each call reads the tables again, and GetLevelUpInfo simply
 * asks GetStat twice.
 */
#include "core/tables/trap_stat_calc.h"

#include <array>
#include <cmath>

#include "core/tables/db_racing.h"

namespace Ostrevan {

namespace {

using SkillInt = DbTrapSkill::Int;
using SkillFloat = DbTrapSkill::Float;

// Runs parallel to DbTrapSkillChangeValueFields: GetSkillValue finds a type at index i here and
// reads the value at index i there. Keep both in the same order and of the same length.
constexpr std::array DbTrapSkillChangeTypeFields = {SkillInt::changeTrapType0, SkillInt::changeTrapType1,
                                                    SkillInt::changeTrapType2, SkillInt::changeTrapType3,
                                                    SkillInt::changeTrapType4};
constexpr std::array DbTrapSkillChangeValueFields = {
    SkillFloat::changeTrapType0_value, SkillFloat::changeTrapType1_value, SkillFloat::changeTrapType2_value,
    SkillFloat::changeTrapType3_value, SkillFloat::changeTrapType4_value};

// Turn times below this, including the 0 of a skill without that change, count as no rotation and
// are kept out of the division.
constexpr float kShortestTurn = 1e-4f;

// The row key is the level, so these values are the same for every trap.
float RacingValue(int level, DbRacing::Int field) {
    return static_cast<float>(DbRacing::instance()->GetInt(level, field));
}

}  // namespace

float TrapStatTypeUtil::GetLevelStat(TrapStatType /*statType*/, int level, float baseStat, float levelUpStat) {
    // Growth compounds from level 2 on: a base of 100 with a growth of 0.1 gives 100 * 1.1^2 = 121
    // at level 3.
    return level < 2 ? baseStat : baseStat * std::pow(1 + levelUpStat, static_cast<float>(level - 1));
}

float TrapStatCalc::GetStat(TrapStatType statType, int level) const {
    using enum TrapStatType;
    switch (statType) {
        case Lv:
        case Count: return static_cast<float>(level);
        case Hp: return GetUnitStat(statType, level, DbUnit::Int::hp, DbUnit::Float::hp_up);
        case Atk: return GetUnitStat(statType, level, DbUnit::Int::atk, DbUnit::Float::atk_up);
        case Cool: return DbTrapSkill::instance()->GetFloat(GetSkillDataDic(level), SkillFloat::cool);
        case RailSpeed: return GetSkillValue(level, DbTrapSkillType_RailSpeed);
        case SummonUnitLv: return GetSkillValue(level, DbTrapSkillType_SummonUnitLevel);
        case WhirlSpeed: {
            const float turnTime = GetSkillValue(level, DbTrapSkillType_Zone0_Duration);
            // Turns the time of one full turn into degrees per unit of time: a turn time of 4
            // gives 90.
            return turnTime < kShortestTurn ? 0 : 360 / turnTime;
        }
        case TerrainCost: return RacingValue(level, DbRacing::Int::cost_terrain);
        case TrapCost: return RacingValue(level, DbRacing::Int::cost_trap);
        case Sp: return RacingValue(level, DbRacing::Int::limit_sp);
        case TimeLimit: return RacingValue(level, DbRacing::Int::limit_time);
        default: return 0;
    }
}

void TrapStatCalc::GetLevelUpInfo(TrapStatType statType, float& beforeStat, float& afterStat) const {
    beforeStat = GetStat(statType, _levelFrom);
    afterStat = GetStat(statType, _levelTo);
}

const DbUnit_Record* TrapStatCalc::GetFirstUnit(DbTrap::IntArr field) const {
    const std::vector<int>& uids = DbTrap::instance()->GetIntArr(_trapId, field);
    // Only the first unit of the list counts. A negative trap id or an empty list gives null, and
    // the emptiness test has to precede uids[0].
    return _trapId < 0 || uids.empty() ? nullptr : DbUnit::instance()->GetRecord(uids[0]);
}

// A value of 0 or less counts as lacking and moves on to the substitute. The unit that supplied
// the value is handed back too, so that GetUnitStat takes the growth from the same row as the
// base.
bool TrapStatCalc::TryGetDbUnitIntVal(DbUnit::Int field, int& value, const DbUnit_Record*& unitDataDic) const {
    for (const DbUnit_Record* unit : {GetUnitDataDic(), GetSubUnitDataDic()}) {
        unitDataDic = unit;
        value = DbUnit::instance()->GetInt(unit, field);
        if (value > 0) return true;
    }
    unitDataDic = nullptr;
    value = 0;
    return false;
}

float TrapStatCalc::GetUnitStat(TrapStatType statType, int level, DbUnit::Int base, DbUnit::Float growth) const {
    int value = 0;
    const DbUnit_Record* unit = nullptr;
    if (!TryGetDbUnitIntVal(base, value, unit)) return 0;
    return TrapStatTypeUtil::GetLevelStat(statType, level, static_cast<float>(value), unit->GetFloat(growth));
}

int TrapStatCalc::GetLevel1SkillId() const {
    for (const DbUnit_Record* unit : {GetUnitDataDic(), GetSubUnitDataDic()}) {
        const int skillId = DbUnit::instance()->GetInt(unit, DbUnit::Int::skill_1);
        // An id below DbTrapSkill::IdMin, such as 0, falls through to the substitute unit; -1
        // means neither has a usable skill.
        if (DbTrapSkill::IsValidId(skillId)) return skillId;
    }
    return -1;
}

const DbTrapSkill_Record* TrapStatCalc::GetSkillDataDic(int level) const {
    const int level1Id = GetLevel1SkillId();
    return level1Id < 0 ? nullptr : DbTrapSkill::instance()->GetRecord(DbTrapSkill::GetId(level1Id, level));
}

float TrapStatCalc::GetSkillValue(int level, int dbTrapSkillType) const {
    const DbTrapSkill_Record* skill = GetSkillDataDic(level);
    // A null skill ends the loop before it starts. The first matching type wins, and the result
    // for no match is 0, the same as for a stored 0.
    for (size_t i = 0; skill && i < DbTrapSkillChangeTypeFields.size(); ++i) {
        if (skill->GetInt(DbTrapSkillChangeTypeFields[i]) == dbTrapSkillType)
            return skill->GetFloat(DbTrapSkillChangeValueFields[i]);
    }
    return 0;
}

}  // namespace Ostrevan
