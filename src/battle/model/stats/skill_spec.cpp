/*
 * Copies one row of the card-skill or trap-skill table into a unit's skill entry, and lets the
 * row's change columns alter that entry and the effect parameters. Make looks the row up by id and
 * keeps a plain pointer to it, so the table must outlive the spec. WriteSkillData then works in a
 * fixed order: the columns common to both tables, the changes, and last the columns handled per
 * table. Where two steps write the same field, the later one wins.
 */
#include "battle/model/stats/skill_spec.h"

#include "battle/model/stats/skill_changes.h"
#include "battle/setup/records/skill_data.h"
#include "battle/setup/records/tutorial_data.h"
#include "core/tables/card_stat.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_trap_skill.h"

namespace Ostrevan::Ingame::Model {

using namespace Setting;

namespace {

// Pairs the column that says what to change with the column that holds the new number. Both column
// types come from the row type, so card and trap columns stay apart.
template <class Row>
struct ChangeColumns {
    typename Row::Int type;
    typename Row::Float value;
};

// Keep the slots in ascending order: WriteChanges walks them from the front and stops at the first
// empty one.
constexpr ChangeColumns<DbCardSkill_Record> kCardChangeColumns[] = {
    {DbCardSkill_Int::changeSkillType0, DbCardSkill_Float::changeSkillType0_value},
    {DbCardSkill_Int::changeSkillType1, DbCardSkill_Float::changeSkillType1_value},
    {DbCardSkill_Int::changeSkillType2, DbCardSkill_Float::changeSkillType2_value},
    {DbCardSkill_Int::changeSkillType3, DbCardSkill_Float::changeSkillType3_value},
};

// Traps have a fifth slot. WriteChanges loops over whatever array it gets, so a new slot needs
// only a new line here.
constexpr ChangeColumns<DbTrapSkill_Record> kTrapChangeColumns[] = {
    {DbTrapSkill_Int::changeTrapType0, DbTrapSkill_Float::changeTrapType0_value},
    {DbTrapSkill_Int::changeTrapType1, DbTrapSkill_Float::changeTrapType1_value},
    {DbTrapSkill_Int::changeTrapType2, DbTrapSkill_Float::changeTrapType2_value},
    {DbTrapSkill_Int::changeTrapType3, DbTrapSkill_Float::changeTrapType3_value},
    {DbTrapSkill_Int::changeTrapType4, DbTrapSkill_Float::changeTrapType4_value},
};

// A row's changes end at the first empty type.
template <class Row, class Write>
void WriteChanges(const Row& row, const auto& columns, Write write, SkillData* skill, ModelEventParam* p) {
    // For types 12, 0 and 7 only the first change is written: the 0 ends the walk and the 7 is not
    // reached. A negative type ends it as well.
    for (const ChangeColumns<Row>& change : columns) {
        const int changeType = row.GetInt(change.type);
        if (changeType <= 0) return;
        write(changeType, row.GetFloat(change.value), skill, p);
    }
}

// For cards, the distEnd written here is only a starting value, which WriteSkillData may still
// adjust for the unit's attack range.
template <class Row>
void WriteTargeting(const Row& row, TargetingData& targeting) {
    using Bool = typename Row::Bool;
    targeting.distStart = row.GetFloat(Row::Float::distStart);
    targeting.distEnd = row.GetFloat(Row::Float::distEnd);
    targeting.toMinHpRatioTeammate = row.GetBool(Bool::toMinHpRatioTeammate);
    targeting.onlyToLeaderOrBoss = row.GetBool(Bool::onlyToLB);
    targeting.canToObstacles = row.GetBool(Bool::canToObstacles);
    targeting.canToAirUnits = row.GetBool(Bool::canToAirUnits);
    targeting.withoutLOS = row.GetBool(Bool::withoutLOS);
    targeting.needStraightMoveLine = row.GetBool(Bool::needStraightMoveLine);
    targeting.randomTarget = row.GetBool(Bool::randomTarget);
    targeting.toMostCrowded = row.GetBool(Bool::toMostCrowded);
}

// The columns that both skill tables have.
template <class Row>
void WriteSharedColumns(const Row& row, SkillData& skill, const TutorialData* tutorialData) {
    using Int = typename Row::Int;
    using Float = typename Row::Float;
    using Bool = typename Row::Bool;
    skill.wyvelButtonSkill = row.GetBool(Bool::wyvelButtonSkill);
    // The line above must run first, as the flag just read decides here. With a tutorial cooldown
    // of 3 and a row cooldown of 10, a skill with the flag gets 3 and one without it gets 10;
    // without tutorial data both get 10.
    skill.cool = tutorialData && skill.wyvelButtonSkill ? tutorialData->wyvelSkillCool : row.GetFloat(Float::cool);
    skill.noNormalAtkTimeMin = row.GetFloat(Float::noNormalAtkTimeMin);
    skill.noNormalAtkTimeMax = row.GetFloat(Float::noNormalAtkTimeMax);
    skill.noSkillTimeMin = row.GetFloat(Float::noSkillTimeMin);
    skill.noSkillTimeMax = row.GetFloat(Float::noSkillTimeMax);
    skill.priority = row.GetInt(Int::priority);
    skill.weight = row.GetInt(Int::weight);
    skill.normalAtk = row.GetBool(Bool::normalAtk);
    skill.passiveSkill = row.GetBool(Bool::passiveSkill);
    skill.passiveSkillEvent = row.GetInt(Int::passiveSkillEvent);
    skill.withoutTarget = row.GetBool(Bool::withoutTarget);
    skill.onlyByZone = row.GetBool(Bool::onlyByZone);
    WriteTargeting(row, skill.targetingData);
    skill.lookAtTarget = row.GetBool(Bool::lookAtTarget);
    skill.startTimeOn = row.GetBool(Bool::startTimeOn);
    // Only the upper start time is shared. The lower one has a different column name in each
    // table, so each WriteSkillData sets startTime itself.
    skill.startTimeMax = row.GetFloat(Float::startTimeMax);
    skill.endTimeOn = row.GetBool(Bool::endTimeOn);
    skill.endTime = row.GetFloat(Float::endTime);
    skill.hpMaxOn = row.GetBool(Bool::hpMaxOn);
    skill.hpMax = row.GetFloat(Float::hpMax);
    skill.hpMinOn = row.GetBool(Bool::hpMinOn);
    skill.hpMin = row.GetFloat(Float::hpMin);
    skill.countOn = row.GetBool(Bool::countOn);
    skill.count = row.GetInt(Int::count);
}

}  // namespace

CardSkillSpec CardSkillSpec::Make(int skillId) {
    CardSkillSpec spec;
    spec._dbCardSkill = DbCardSkill::instance()->GetRecord(skillId);
    return spec;
}

// A spec without a row answers false, so callers may ask before knowing whether the id exists.
bool CardSkillSpec::HaveSkillLevel() const {
    return _dbCardSkill && _dbCardSkill->GetBool(DbCardSkill_Bool::haveSkillLevel);
}

void CardSkillSpec::WriteSkillData(SkillData* skillData, ModelEventParam* p, const CardStat* atkRangeCalcData,
                                   const TutorialData* tutorialData) const {
    if (!skillData || !_dbCardSkill) return;
    const DbCardSkill_Record& row = *_dbCardSkill;
    WriteSharedColumns(row, *skillData, tutorialData);
    // The changes must follow the shared columns, which would otherwise overwrite them with the
    // plain row values.
    WriteChanges(row, kCardChangeColumns, WriteCardSkillChange, skillData, p);
    skillData->canAbsorbHp = row.GetBool(DbCardSkill_Bool::canAbsorbHp);
    skillData->summonTimeOn = row.GetBool(DbCardSkill_Bool::summonTimeOn);
    skillData->summonTime = row.GetFloat(DbCardSkill_Float::summonTime);
    skillData->startTime = row.GetFloat(DbCardSkill_Float::startTimeMin);
    // Taken by reference because the field is both input and result. The range calculation starts
    // from the value left by the shared columns and the changes, so it has to stay after both;
    // without calculation data that value stands.
    float& distEnd = skillData->targetingData.distEnd;
    if (atkRangeCalcData) distEnd = atkRangeCalcData->GetAbilItemTalentStat(distEnd);
}

TrapSkillSpec TrapSkillSpec::Make(int skillId) {
    TrapSkillSpec spec;
    spec._dbTrapSkill = DbTrapSkill::instance()->GetRecord(skillId);
    return spec;
}

void TrapSkillSpec::WriteSkillData(SkillData* skillData, ModelEventParam* p, const TutorialData* tutorialData) const {
    if (!skillData || !_dbTrapSkill) return;
    WriteSharedColumns(*_dbTrapSkill, *skillData, tutorialData);
    // The same order as for cards, but a trap's range gets no further calculation.
    WriteChanges(*_dbTrapSkill, kTrapChangeColumns, WriteTrapSkillChange, skillData, p);
    skillData->startTime = _dbTrapSkill->GetFloat(DbTrapSkill_Float::startTime);
}

}  // namespace Ostrevan::Ingame::Model
