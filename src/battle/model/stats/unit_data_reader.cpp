/*
 * Gives a spawned unit its level, stats, skills and SP from the level registry, the stage values
 * and the tables. ResolveUnitData drives the main path: it asks GetUnitLevel for a level and card,
 * takes or builds the cached UnitSpec of the kind, lets that write the unit, then passes each
 * skill id through ResolveSkillData. The registry and the owner must be set up before the first
 * unit of a kind is resolved, because its spec is not rebuilt afterwards. GetSpSettings and
 * InitBossTimeBuff read the same state but write no unit data.
 */
#include "battle/model/stats/unit_data_reader.h"

#include <ranges>

#include "battle/model/stats/boss_time_buff.h"
#include "battle/model/stats/skill_spec.h"
#include "battle/setup/records/rune_skill_data.h"
#include "battle/setup/records/tutorial_data.h"
#include "battle/setup/records/unit_data.h"
#include "core/tables/db_lv_leader.h"
#include "core/tables/db_trap_skill.h"
#include "core/tables/db_unit.h"

namespace Ostrevan::Ingame::Model {

using namespace Setting;

namespace {

// A template carries every skill that its unit can ever have; only those that a table row reaches may be used.
void LockSkills(std::vector<SkillData>& skills) {
    for (SkillData& skill : skills) {
        skill.countOn = true;
        skill.count = 0;
    }
}

// Both ends count: an entry with the range 201 to 210 answers for 201, 205 and 210.
bool AnswersFor(const SkillData& skill, int skillId) {
    return skill.dbSkillIdMin <= skillId && skillId <= skill.dbSkillIdMax;
}

}  // namespace

int UnitDataReader::GetUnitLevel(int unitDataId, bool isBoss, const ProfileCard*& card, bool& isCardMainUnit) const {
    card = nullptr;
    isCardMainUnit = false;
    const auto found = _levelDic.find(unitDataId);
    if (found == _levelDic.end()) return _testLv.value_or(isBoss ? _stage.defaultBossLv : _stage.defaultUnitLv);

    const UnitLevel& entry = found->second;
    if (entry.cardDotId > NullCardDotId) card = FindOwnedCard(entry.cardDotId);
    // The flag implies a non-null card, which is what lets ResolveUnitData dereference the card
    // after testing the flag alone.
    isCardMainUnit = card && entry.isCardMainUnit;
    // A fixed level beats the limit. A registered level of 12 stays 12 with neither, becomes 10
    // under a limit of 10, and becomes 15 with a fixed level of 15.
    return _stage.unitLvFixed.value_or(std::min(entry.level, _stage.unitLvLimit.value_or(entry.level)));
}

void UnitDataReader::ResolveUnitData(UnitData* unitData, ModelEventParam* modelEventParam, RuneSkillData* runeSkillData,
                                     bool isBoss, bool isMinionTrapMob, int level, float maxHpRatio) {
    if (!unitData || unitData->id <= 0 || !DbUnit::instance()->HasData(unitData->id)) return;
    const ProfileCard* card = nullptr;
    bool isCardMainUnit = false;
    // A caller that passes its own level bypasses the registry, so the card stays null and no card
    // skill is resolved below.
    if (level == 0) level = GetUnitLevel(unitData->id, isBoss, card, isCardMainUnit);

    ModelEventParam* runeParams = runeSkillData ? &runeSkillData->modelEventParam : nullptr;
    // The arguments count only when the id is new; later units of the kind get the stored spec
    // whatever card or template they bring. Map entries do not move, so the reference stays valid.
    const UnitSpec& spec =
        _unitSpecDic.try_emplace(unitData->id, *unitData, _owner.get(), card, modelEventParam, runeParams)
            .first->second;
    spec.WriteUnitData(*unitData,
                       {level, isBoss, isMinionTrapMob, _themeBuff, maxHpRatio, _stage.hpRatio, _stage.atkRatio},
                       modelEventParam, runeParams);
    unitData->recvRoamerDmgRatioChange = _teamSpec ? _teamSpec->GetRecvRoamerDmgRatioChange() : 0;
    unitData->recvDmgRatioChangeOnFollow = _teamSpec ? _teamSpec->GetRecvDmgRatioChangeOnFollow() : 0;

    // Where two ids reach one entry the later wins: the first column over the others, then the card, then the stage.
    const CardStat* atkRange = spec.GetAttackRangeCalcData();
    const auto resolve = [&](int skillId) {
        ResolveSkillData(unitData->skillData, modelEventParam, skillId, level, atkRange);
    };
    LockSkills(unitData->skillData);
    std::ranges::for_each(spec.GetSkillIds() | std::views::reverse, resolve);
    if (isCardMainUnit) resolve(GetCardSkillId(*card));
    if (isBoss) std::ranges::for_each(_stage.bossSkillIds, resolve);

    if (runeSkillData) {
        // Rune skills have their own entries and parameters, but share the unit's level and range
        // bonus.
        LockSkills(runeSkillData->skillData);
        for (int skillId : spec.GetRuneSkillIds() | std::views::reverse) {
            ResolveSkillData(runeSkillData->skillData, runeParams, skillId, level, atkRange);
        }
    }
    spec.ApplyRuneAtkRange(modelEventParam, runeParams);
}

void UnitDataReader::ResolveSkillData(std::vector<SkillData>& skillDataArr, ModelEventParam* p, int skillId, int level,
                                      const CardStat* atkRangeCalcData) const {
    if (skillId <= 0) return;
    if (DbTrapSkill::IsValidId(skillId)) {
        const int levelSkillId = DbTrapSkill::GetId(skillId, level);
        for (SkillData& skill : skillDataArr | std::views::reverse) {
            if (AnswersFor(skill, levelSkillId))
                TrapSkillSpec::Make(levelSkillId).WriteSkillData(&skill, p, _tutorialData);
        }
        return;
    }

    // Built at the first match, so an id that no entry answers for makes no spec. For a skill with
    // levels, id 201 at level 3 finds its first entry as 201 and then becomes 203, which the
    // remaining entries are tested against.
    std::optional<CardSkillSpec> spec;
    for (SkillData& skill : skillDataArr | std::views::reverse) {
        if (!AnswersFor(skill, skillId)) continue;
        if (!spec) {
            // The first entry is found by the level-1 id; any further ones by the id of the level.
            if (level >= 2 && CardSkillSpec::Make(skillId).HaveSkillLevel()) skillId += level - 1;
            spec = CardSkillSpec::Make(skillId);
        }
        spec->WriteSkillData(&skill, p, atkRangeCalcData, _tutorialData);
    }
}

SpSettings UnitDataReader::GetSpSettings(const Setting::UnitData* unitData, bool isBoss, int level) const {
    SpSettings settings;
    if (_tutorialData) {
        // Tutorial values take precedence over the level table, even when a unit is given.
        settings = {_tutorialData->maxSp, _tutorialData->initSp, _tutorialData->spTick, _tutorialData->spUpAtTick};
    } else if (unitData) {
        const ProfileCard* card = nullptr;
        bool isCardMainUnit = false;
        if (level == 0) level = GetUnitLevel(unitData->id, isBoss, card, isCardMainUnit);
        if (const DbLvLeader_Record* row = DbLvLeader::instance()->GetRecord(level)) {
            const int max = row->GetInt(DbLvLeader_Int::spMax);
            settings = {max, max, row->GetFloat(DbLvLeader_Float::spTick), row->GetFloat(DbLvLeader_Float::spRecovery)};
        }
    }

    float maxSpUp = 0;
    if (_teamSpec && _teamSpec->TryGetMaxSpUp(maxSpUp)) {
        // The bonus raises both numbers, so a unit that starts full still does: 100 of 100 with a
        // bonus of 20 becomes 120 of 120.
        settings.max += ToInt(maxSpUp);
        settings.init += ToInt(maxSpUp);
    }
    return settings;
}

void UnitDataReader::InitBossTimeBuff(BossTimeBuff* bossTimeBuff) const {
    if (!bossTimeBuff) return;
    bossTimeBuff->SetBuffTime(_stage.bossBuffStartTime, _stage.bossBuffCool);
    // Both slots are handed over even if the stage set no buffs; they then hold type None and
    // zeros.
    for (const BossBuff& buff : _stage.bossBuffs)
        bossTimeBuff->SetBuffSpec(static_cast<int>(buff.type), buff.value, buff.max);
}

bool UnitDataReader::TryGetMarbleSpUpRatio(float& value) const {
    value = 0;
    return _teamSpec && _teamSpec->TryGetMarbleSpUpRatio(value);
}

}  // namespace Ostrevan::Ingame::Model
