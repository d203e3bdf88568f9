/*
 * Holds what is common to all units of one kind and stamps it onto each unit at spawn. The
 * constructor gathers skill ids, stat formulas and ability effects once, from the unit table and,
 * if there is an owner, from the profile. WriteUnitData then combines them with the level, theme
 * and stage ratios of one spawn, without changing the spec. ApplyRuneAtkRange is a separate last
 * step, which the caller runs after it has written the skills into the same event parameters.
 */
#include "battle/model/stats/unit_spec.h"

#include <algorithm>

#include "battle/model/common/side_profile.h"
#include "battle/model/stats/skill_changes.h"
#include "battle/model/stats/skill_event_param_writer.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/records/unit_data.h"
#include "core/tables/db_ability.h"
#include "core/tables/db_card.h"
#include "core/tables/db_stat.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_unit.h"

namespace Ostrevan::Ingame::Model {

using namespace Setting;

namespace {

// A unit that no profile owns has the stats of its table row alone.
UnitStats MakeTableStats(int uid) {
    const DbUnit_Record* dbUnit = uid < 0 ? nullptr : DbUnit::instance()->GetRecord(uid);
    UnitStats unitStats;
    unitStats.stats.reserve(CardStat::kStatCount);
    // One entry is added per stat type in enum order, because GetStat and the range code index the
    // list by the type's value.
    for (int stat = 0; stat < CardStat::kStatCount; ++stat) {
        const auto type = static_cast<DbStatType>(stat);
        // Reset for each stat, so one that the lookup leaves untouched counts as zero.
        float baseStat = 0;
        float levelUpStat = 0;
        float levelAddStat = 0;
        CardStat::TryGetUnitStatParam(dbUnit, type, baseStat, levelUpStat, levelAddStat);
        unitStats.stats.emplace_back(type, baseStat, levelUpStat, levelAddStat, 0.0f, 0.0f, 0.0f);
    }
    return unitStats;
}

// Abilities that change a number of the unit itself.
constexpr int kAbilRevivalCoolDown = 15;
constexpr int kAbilBossDamageDown = 16;
constexpr int kAbilExtraHitByHp = 17;
constexpr int kAbilDoubleHit = 26;
constexpr int kAbilTrapDamageUp = 30;
constexpr int kAbilSpAtRevival = 45;
// Abilities whose table value is shown to the player as a plus, but lowers something.
constexpr int kNegatedAbilIds[] = {20, 24, 29, 39};

// Bonuses are read without the growth by level.
constexpr int kNoLevel = 0;

std::pair<DbTheme_StatType, DbTheme_StatType> ThemeHpAndAtkTypes(const UnitData& unitData, bool boss) {
    using enum DbTheme_StatType;
    // The boss test comes first, so a boss that is also a map object takes the boss buffs, not the
    // trap ones.
    if (boss) return {BossHp, BossAtk};
    if (unitData.mapObject || unitData.obstacle || unitData.isSwitch) return {TrapHp, TrapAtk};
    return {UnitHp, UnitAtk};
}

}  // namespace

// Runs before the first WriteUnitData of the kind, so the move speed kept here is the template's,
// not the one that WriteStats later puts in the same field.
UnitSpec::UnitSpec(const UnitData& unitData, const ISideProfile* owner, const ProfileCard* card,
                   ModelEventParam* modelEventParam, ModelEventParam* runeSkillModelEventParam)
    : _dbUnit(DbUnit::instance()->GetRecord(unitData.id)),
      _defaultMoveSpd(unitData.moveSpeed),
      _attackRangeSpec(modelEventParam),
      _runeSkillAttackRangeSpec(runeSkillModelEventParam) {
    for (DbUnit_Int column : DbUnit_Record::SkillIdFields) {
        const int skillId = DbUnit::instance()->GetInt(_dbUnit, column);
        // The first empty column ends the list: 11, 12, 0, 14 yields only 11 and 12. Ids must
        // therefore fill the columns from the left.
        if (skillId < 1) break;
        _skillIds.push_back(skillId);
    }

    // An owner is asked even for a unit without a card, with -1 in place of the card id.
    UnitStats unitStats = owner ? owner->MakeUnitStats(card ? card->id : -1, unitData.id) : MakeTableStats(unitData.id);
    // Only the stats are moved out; the item skills and ability levels of the same struct are
    // still read below.
    _statCalcDatas = std::move(unitStats.stats);
    if (const auto& itemSkillIds = unitStats.itemSkillIds)
        _runeSkillIds.assign(itemSkillIds->begin(), itemSkillIds->end());
    const CardStat& atkRange = _statCalcDatas[static_cast<size_t>(DbStatType::AtkRange)];
    // Probes the bonus with a range of 1. If 1 comes back unchanged there is no bonus, while 1.2
    // would mark one. The flag lets GetAttackRangeCalcData return null, so that users can skip the
    // calculation.
    _hasAttackRangeCalcData = std::abs(atkRange.GetAbilItemTalentStat(1) - 1) > FloatToler;
    // Abilities belong to the card, so a unit without one keeps the initial ability values.
    if (card) SetAbilChangeSkillValues(card->tableId, unitStats.abilLevels);
}

UnitSpec::~UnitSpec() = default;

void UnitSpec::SetAbilChangeSkillValues(int cardTableId, const std::vector<int>& abilLevels) {
    // Slots are read from last to first, so if two of them set the same number, the lower slot is
    // stored last and wins. Skill changes are queued, and later written, in that same order.
    for (int slot = static_cast<int>(abilLevels.size()) - 1; slot >= 0; --slot) {
        const int abilId = DbCard::instance()->GetAbilId(cardTableId, slot);
        const DbAbility_Record* ability = DbAbility::instance()->GetRecord(abilId);
        // Slots with no ability row or at level 0 have no effect.
        if (!ability || abilLevels[slot] == 0) continue;

        const float value = ability->GetStat(abilLevels[slot]);
        // A non-zero type means the ability alters a skill's parameters, which waits in the list
        // until WriteUnitData. Zero means it alters a number of the unit itself.
        if (const int changeSkillType = ability->GetInt(DbAbility_Int::changeSkillType)) {
            // Ability 20 with a table value of 0.1 is stored as -0.1, while an id outside the list
            // keeps its sign.
            _abilChanges.push_back({changeSkillType, std::ranges::count(kNegatedAbilIds, abilId) ? -value : value});
        } else {
            SetAbilStat(abilId, value);
        }
    }
}

void UnitSpec::SetAbilStat(int abilId, float value) {
    switch (abilId) {
        // The table holds the size of the reduction, so it is stored as a negative change: 0.2
        // becomes -0.2. The boss damage case below works the same way.
        case kAbilRevivalCoolDown: _revivalCoolChange = -value; break;
        case kAbilBossDamageDown: _recvBossDmgRatioChange = -value; break;
        case kAbilExtraHitByHp: _extraHitDmgRatioByHp = value; break;
        case kAbilDoubleHit: _doubleHitProb = value; break;
        case kAbilTrapDamageUp: _hitTrapDmgRatioChange = value; break;
        case kAbilSpAtRevival: _spRatioChangeAtRevival = value; break;
        // Abilities without a case here are ignored.
        default: break;
    }
}

float UnitSpec::GetStat(DbStatType statType, int level) const {
    return _statCalcDatas[static_cast<size_t>(statType)].GetStat(level);
}

// The pointer leads into this spec's own list, so it is valid only as long as the spec lives. Null
// means that no range bonus applies.
const CardStat* UnitSpec::GetAttackRangeCalcData() const {
    return _hasAttackRangeCalcData ? &_statCalcDatas[static_cast<size_t>(DbStatType::AtkRange)] : nullptr;
}

float UnitSpec::WithRangeBonus(float range) const {
    const CardStat* bonus = GetAttackRangeCalcData();
    return bonus ? bonus->GetAbilItemTalentStat(range) : range;
}

// The unit's skills and the rune's skills take the same range bonus, each through the range spec
// built from its own parameters.
void UnitSpec::ApplyRuneAtkRange(ModelEventParam* modelEventParam, ModelEventParam* runeSkillModelEventParam) const {
    _attackRangeSpec.ApplyRune(modelEventParam, GetAttackRangeCalcData());
    _runeSkillAttackRangeSpec.ApplyRune(runeSkillModelEventParam, GetAttackRangeCalcData());
}

void UnitSpec::WriteUnitData(UnitData& unitData, const SpawnArgs& args, ModelEventParam* modelEventParam,
                             ModelEventParam* runeSkillModelEventParam) const {
    // Comes before the missing-row check, so the range parameters are initialized even for a unit
    // without a table row.
    _attackRangeSpec.InitParam(modelEventParam);
    _runeSkillAttackRangeSpec.InitParam(runeSkillModelEventParam);
    if (!_dbUnit) return;

    // Traits go first because WriteStats picks the theme buff by the mapObject, obstacle and
    // isSwitch flags that they set.
    WriteTraits(unitData);
    WriteStats(unitData, args);
    WriteModifiers(unitData);

    // The three skills that equipment can give are the first three deals of every rune.
    SkillEventParamWriter::SetDealImpactValue(runeSkillModelEventParam, 0, 0, GetStat(DbStatType::Skill_16, kNoLevel));
    // The middle deal takes its stat as a duration, the other two as a value.
    SkillEventParamWriter::SetDealImpactDuration(runeSkillModelEventParam, 1, 0,
                                                 GetStat(DbStatType::Skill_17, kNoLevel));
    SkillEventParamWriter::SetDealImpactValue(runeSkillModelEventParam, 2, 0, GetStat(DbStatType::Skill_18, kNoLevel));
    // Ability changes go to the unit's own parameters; the rune's are left alone.
    for (const AbilChange& change : _abilChanges)
        WriteAbilSkillEventParam(modelEventParam, change.changeSkillType, change.value);
}

// Overwrites the template's flags without merging, so the table row alone decides them.
void UnitSpec::WriteTraits(UnitData& unitData) const {
    const DbUnit_Record& row = *_dbUnit;
    unitData.name = row.GetLocalStr(DbUnit_Local::name);
    unitData.primary = row.GetBool(DbUnit_Bool::isPrimary);
    unitData.primaryTarget = row.GetBool(DbUnit_Bool::primaryTarget);
    unitData.primaryTargeting = row.GetBool(DbUnit_Bool::primaryTargeting);
    unitData.moveOnlyToLeaderBoss = row.GetBool(DbUnit_Bool::moveToLB);
    unitData.attackOnlyLeaderBoss = row.GetBool(DbUnit_Bool::attackLB);
    unitData.bodyguard = row.GetBool(DbUnit_Bool::bodyguard);
    unitData.airUnit = row.GetBool(DbUnit_Bool::air);
    unitData.pusher = row.GetBool(DbUnit_Bool::pusher);
    unitData.hasMoveStep = row.GetBool(DbUnit_Bool::moveOnestep);
    unitData.isSwitch = row.GetBool(DbUnit_Bool::isSwitch);
    unitData.hasBonus = row.GetBool(DbUnit_Bool::hasBonus);
    unitData.mapObject = row.GetBool(DbUnit_Bool::mapObject);
    unitData.obstacle = row.GetBool(DbUnit_Bool::obstacle);
    unitData.barricade = row.GetBool(DbUnit_Bool::barricade);
    unitData.avoidTargeter = row.GetBool(DbUnit_Bool::avoidTargeter);
    unitData.avoidDealer = row.GetBool(DbUnit_Bool::avoidDealer);
    unitData.hasDeadHitCount = row.GetBool(DbUnit_Bool::hasDeadHitCount);
    unitData.immuneCC = row.GetBool(DbUnit_Bool::immuneCC);
    unitData.deadHitCount = row.GetInt(DbUnit_Int::deadHitCount);
    unitData.damageType = static_cast<DamageType>(row.GetInt(DbUnit_Int::dmgType));
    unitData.damagePower = {row.GetFloat(DbUnit_Float::dmgPwr0), row.GetFloat(DbUnit_Float::dmgPwr1),
                            row.GetFloat(DbUnit_Float::dmgPwr2), row.GetFloat(DbUnit_Float::dmgPwr3),
                            row.GetFloat(DbUnit_Float::dmgPwr4)};
    unitData.marbleHpUp = row.GetInt(DbUnit_Int::mHp);
    unitData.marbleSpUp = row.GetInt(DbUnit_Int::mSp);
}

void UnitSpec::WriteStats(UnitData& unitData, const SpawnArgs& args) const {
    float hp = GetStat(DbStatType::Hp, args.level);
    float atk = GetStat(DbStatType::Atk, args.level);
    if (args.themeBuff) {
        const auto [hpType, atkType] = ThemeHpAndAtkTypes(unitData, args.boss);
        hp *= args.themeBuff->GetBuffVal(hpType);
        atk *= args.themeBuff->GetBuffVal(atkType);
    }
    // The ratios multiply before a single rounding: 1000 HP with a theme buff of 1.1, a stage
    // ratio of 1.5 and a maxHpRatio of 0.5 ends at 825.
    hp *= args.stageHpRatio;
    // A ratio of zero means "not given" and leaves the HP whole. It never touches the attack.
    if (args.maxHpRatio > FloatToler) hp *= args.maxHpRatio;

    unitData.level = args.level;
    // Adding a half makes the conversion round to nearest: 825.6 becomes 826.1 and then 826.
    unitData.hp = ToInt(hp + 0.5f);
    unitData.atk = ToInt(atk * args.stageAtkRatio + 0.5f);
    unitData.cri = GetStat(DbStatType::CriProb, args.level);
    unitData.criResist = GetStat(DbStatType::CriResist, args.level);
    unitData.criDmg = GetStat(DbStatType::CriDamage, args.level);
    unitData.immuneChance = GetStat(DbStatType::Immune, args.level);
    unitData.moveSpeed = GetStat(DbStatType::MoveSpd, args.level);
    unitData.idleMoveSpeed = GetStat(DbStatType::IdleMoveSpd, args.level);
    unitData.attackSpeed = GetStat(DbStatType::AtkSpd, args.level);
    // The template's speed is kept beside the calculated one, which has just replaced it in
    // moveSpeed.
    unitData.defaultMoveSpeed = _defaultMoveSpd;

    unitData.detectRange = WithRangeBonus(_dbUnit->GetFloat(DbUnit_Float::detectRange));
    // Mobs from minion traps use one shared range, to which the bonus does not apply.
    unitData.initDetectRange = args.isMinionTrapMob ? SharedSystemData::instance()->initDetectRangeForMinionTrapMobs
                                                    : WithRangeBonus(_dbUnit->GetFloat(DbUnit_Float::initDetectRange));
}

void UnitSpec::WriteModifiers(UnitData& unitData) const {
    // The change is a signed fraction: a cooldown of 10 with -0.2 becomes 10 * 0.8 = 8.
    unitData.respawnCool = _dbUnit->GetFloat(DbUnit_Float::respawnCool) * (_revivalCoolChange + 1);
    // These stats say how much damage is taken off, while the unit's fields hold a change, hence
    // the minus: 0.15 is written as -0.15.
    unitData.recvDmgRatioChange = -GetStat(DbStatType::RecvDamageDown, kNoLevel);
    unitData.recvTrapDmgRatioChange = -GetStat(DbStatType::RecvTrapDamageDown, kNoLevel);
    unitData.healRatioChange = GetStat(DbStatType::HealUp, kNoLevel);
    const float absorbRatio = GetStat(DbStatType::AtkAbsorbHp, kNoLevel);
    // Writing an empty value when there is no absorption clears whatever the unit data held from
    // an earlier life.
    unitData.SetItemAbsorbHpParam(absorbRatio > FloatToler ? std::optional(ImpactParam::MakeItemAbsorbHp(absorbRatio))
                                                           : std::nullopt);
    unitData.hitTrapDmgRatioChange = _hitTrapDmgRatioChange;
    unitData.recvBossDmgRatioChange = _recvBossDmgRatioChange;
    unitData.spRatioChangeAtRevival = _spRatioChangeAtRevival;
    unitData.extraHitDmgRatioByHp = _extraHitDmgRatioByHp;
    unitData.doubleHitProb = _doubleHitProb;
}

}  // namespace Ostrevan::Ingame::Model
