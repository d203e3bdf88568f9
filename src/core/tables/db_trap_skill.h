/*
 * Holds the columns of trap skills and the id arithmetic that leads from a skill's first level to
 * the row of a given level. Callers check an id with IsValidId, turn it into a row id with GetId
 * and then read that row.
 */
#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

// Each changeTrapTypeN belongs with the changeTrapTypeN_value of the same number: the first says
// what kind of change it is, the second how much.
OSV_COLUMNS(DbTrapSkill,
            Ints(changeTrapType0, changeTrapType1, changeTrapType2, changeTrapType3, changeTrapType4, priority, weight,
                 passiveSkillEvent, count),
            Floats(cool, noNormalAtkTimeMin, noNormalAtkTimeMax, noSkillTimeMin, noSkillTimeMax, changeTrapType0_value,
                   changeTrapType1_value, changeTrapType2_value, changeTrapType3_value, changeTrapType4_value,
                   distStart, distEnd, startTime, startTimeMax, endTime, hpMax, hpMin),
            Bools(normalAtk, wyvelButtonSkill, passiveSkill, withoutTarget, onlyByZone, toMinHpRatioTeammate, onlyToLB,
                  canToObstacles, canToAirUnits, withoutLOS, needStraightMoveLine, randomTarget, toMostCrowded,
                  lookAtTarget, startTimeOn, endTimeOn, hpMaxOn, hpMinOn, countOn),
            Strs(), IntArrs(), Locals());

// One skill at one level.
class DbTrapSkill_Record : public DbRecord<DbTrapSkill_Columns> {};

// The skills of trap units. A skill that levels has a row a level, with consecutive ids.
class DbTrapSkill : public DbTable<DbTrapSkill, DbTrapSkill_Record> {
public:
    static constexpr int IdMin = 100000;
    static constexpr int NoLeveledIdMin = 900000;

    static bool IsValidId(int id) { return id >= IdMin; }
    // NoLeveledIdMin itself still levels.
    static bool IsLeveled(int level1Id) { return level1Id >= IdMin && level1Id <= NoLeveledIdMin; }
    // Levels count from 1: 100010 at level 3 gives 100012, while 900001 lies past the levelled
    // range and stays 900001 at every level.
    static int GetId(int level1Id, int level) { return IsLeveled(level1Id) ? level1Id + level - 1 : level1Id; }
};

}  // namespace Ostrevan
