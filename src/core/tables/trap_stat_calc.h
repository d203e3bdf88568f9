#pragma once

#include "core/tables/db_trap.h"
#include "core/tables/db_trap_skill.h"
#include "core/tables/db_unit.h"

namespace Ostrevan {

namespace TrapStatTypeUtil {
// Every stat grows by the same share a level.
float GetLevelStat(TrapStatType statType, int level, float baseStat, float levelUpStat);
}  // namespace TrapStatTypeUtil

// The stats that the screens show for one trap, at a level and across a level-up.
class TrapStatCalc {
public:
    // The kinds of change in a trap skill's row that carry these values.
    static constexpr int DbTrapSkillType_SummonUnitLevel = 1;
    static constexpr int DbTrapSkillType_Zone0_Duration = 4;
    static constexpr int DbTrapSkillType_RailSpeed = 13;

    TrapStatCalc(int trapId, int levelFrom, int levelTo) : _trapId(trapId), _levelFrom(levelFrom), _levelTo(levelTo) {}

    float GetStat(TrapStatType statType, int level) const;
    float GetStat(TrapStatType statType) const { return GetStat(statType, _levelFrom); }
    void GetLevelUpInfo(TrapStatType statType, float& beforeStat, float& afterStat) const;

private:
    // The trap's unit, and the unit that stands in where that one lacks a value.
    const DbUnit_Record* GetUnitDataDic() const { return GetFirstUnit(DbTrap::IntArr::type1_uIds); }
    const DbUnit_Record* GetSubUnitDataDic() const { return GetFirstUnit(DbTrap::IntArr::sameUnit); }
    const DbUnit_Record* GetFirstUnit(DbTrap::IntArr field) const;
    bool TryGetDbUnitIntVal(DbUnit::Int field, int& value, const DbUnit_Record*& unitDataDic) const;
    float GetUnitStat(TrapStatType statType, int level, DbUnit::Int base, DbUnit::Float growth) const;
    int GetLevel1SkillId() const;
    const DbTrapSkill_Record* GetSkillDataDic(int level) const;
    float GetSkillValue(int level, int dbTrapSkillType) const;

    int _trapId;
    int _levelFrom;
    int _levelTo;
};

}  // namespace Ostrevan
