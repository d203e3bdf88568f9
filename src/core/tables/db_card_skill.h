#pragma once

#include <map>

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbCardSkill,
            Ints(type, level, skillSp, changeSkillType0, changeSkillType1, changeSkillType2, changeSkillType3, priority,
                 weight, passiveSkillEvent, count),
            Floats(cool, noNormalAtkTimeMin, noNormalAtkTimeMax, noSkillTimeMin, noSkillTimeMax, changeSkillType0_value,
                   changeSkillType1_value, changeSkillType2_value, changeSkillType3_value, distStart, distEnd,
                   summonTime, startTimeMin, startTimeMax, endTime, hpMax, hpMin),
            Bools(showInfo, haveSkillLevel, haveSkillGrade, normalAtk, wyvelButtonSkill, passiveSkill, withoutTarget,
                  onlyByZone, toMinHpRatioTeammate, onlyToLB, canToObstacles, canToAirUnits, withoutLOS,
                  needStraightMoveLine, randomTarget, toMostCrowded, lookAtTarget, canAbsorbHp, summonTimeOn,
                  startTimeOn, endTimeOn, hpMaxOn, hpMinOn, countOn),
            Strs(icon, iconOff), IntArrs(), Locals(info, name));

// One skill at one level.
class DbCardSkill_Record : public DbRecord<DbCardSkill_Columns> {
public:
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override;

protected:
    std::string GetIntLabelText(Int t) const override;
};

// The skills of cards and of their units, by skill id.
class DbCardSkill : public DbTable<DbCardSkill, DbCardSkill_Record> {
public:
    using TypeLevelDic = std::map<int, std::map<int, int>>;

    // Skill type to level to id. Here and below, the highest id wins among equals.
    const TypeLevelDic& skillTypeLevelDic() const;
    const std::map<int, int>& GetSkillTypeToIdDic() const;
    // 0 when there is no such row.
    int GetSkillId(int type, int level) const;

protected:
    void ClearKeys() override;

private:
    mutable std::optional<TypeLevelDic> _skillTypeLevelDic;
    mutable std::optional<std::map<int, int>> _skillTypeToId;
};

}  // namespace Ostrevan
