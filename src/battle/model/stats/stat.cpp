/*
 * Keeps a unit's stats and turns them into the numbers that combat and the unit's view use.
 * Defaults come from the unit data, SetBuff lays the buff sums over them, and the Update functions
 * fold in follow, boss and movement factors and cache the result. Changed speeds are only flagged
 * at first; CountTimer or a change of state sends them to the view as multipliers. Code that
 * changes an entry must also refresh its cached value or set its flag, or readers keep the old
 * number.
 */
#include "battle/model/stats/stat.h"

#include <ranges>

#include "battle/model/stats/boss_time_buff.h"
#include "battle/model/stats/boss_time_buff_type.h"
#include "battle/model/stats/stat_value.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

namespace {

// Each entry stores only a pointer to its limit, so these objects must live as long as the
// program. The first is a share of the default: attack with a default of 100 cannot be buffed
// below 20. The others are plain floors of 0 and 0.2.
constexpr StatPercentMinMax kPercentLimit_20(0.2f);
constexpr StatAbsoluteMinMax kAbsoluteLimit_0(0);
constexpr StatAbsoluteMinMax kAbsoluteLimit_dot2(0.2f);

std::unique_ptr<StatValue> MakeStatValue(StatType statType) {
    using enum StatType;
    switch (statType) {
        case Hp: return std::make_unique<StatConsumable>(&kPercentLimit_20);
        // A null limit means that the buffed value is not clamped at all.
        case Shield: return std::make_unique<StatConsumable>(nullptr);
        case ShieldCount: return std::make_unique<StatCount>(nullptr);
        case Atk:
        case Def:
        case Res:
        case MoveSpeed:
        case IdleMoveSpeed: return std::make_unique<StatValue>(&kPercentLimit_20);
        case DamageReduction:
        case AttackSpeed:
        case CastingSpeed: return std::make_unique<StatValue>(&kAbsoluteLimit_dot2);
        default: return std::make_unique<StatValue>(&kAbsoluteLimit_0);
    }
}

}  // namespace

// Null unit data is accepted here and leaves the animation's base speed at 1. ResetStat reads the
// data directly, so it needs a unit that has some.
Stat::Stat(const Setting::UnitData* unitData, View::UnitView* unitView) : _unitData(unitData), _unitView(unitView) {
    if (unitData && unitData->defaultMoveSpeed > 0) {
        _defaultMoveSpeed = unitData->defaultMoveSpeed;
    } else if (unitData && unitData->moveSpeed > 0) {
        _defaultMoveSpeed = unitData->moveSpeed;
    }
    MakeStatValues();
}

// Defined here because the header only forward-declares StatValue, and a unique_ptr needs the
// complete type to delete it.
Stat::~Stat() = default;

void Stat::MakeStatValues() {
    for (size_t i = 0; i < _statValues.size(); ++i) _statValues[i] = MakeStatValue(static_cast<StatType>(i));
    // The cast holds only because MakeStatValue creates a StatCount for this type; change the two
    // together. The typed pointer gives access to the whole-number functions that StatValue lacks.
    _statShieldCount = static_cast<StatCount*>(&Entry(StatType::ShieldCount));
}

void Stat::ResetStat() {
    // Clearing the Initd flags makes the next UpdateCombat and UpdateFollow go through even if
    // their state equals the one set here.
    _combat = _combatInitd = false;
    NoteDirty();
    _follow = _followInitd = false;
    // If the data has no positive default speed, the value chosen by the constructor stays in
    // force.
    if (_unitData->defaultMoveSpeed > 0) _defaultMoveSpeed = _unitData->defaultMoveSpeed;
    _skillCastingSpeed = _skillActionSpeed = 1;
    _hitCount = 0;
    InitStatValues(_unitData);
    // This has to come last: ResetStatValues caches attack and damage reduction without the boss
    // factor, and this call puts it back.
    ApplyBossTimeBuff();
}

// The defaults must be in place before the reset at the end, which computes the values from them.
// Shield, ShieldCount and AbsorbHp get no default here, so they stay at 0 until a buff adds to
// them.
void Stat::InitStatValues(const Setting::UnitData* unitData) {
    using enum StatType;
    Entry(Hp).SetDefaultValue(static_cast<float>(unitData->hp));
    Entry(Atk).SetDefaultValue(static_cast<float>(unitData->atk));
    Entry(Def).SetDefaultValue(static_cast<float>(unitData->def));
    Entry(Res).SetDefaultValue(static_cast<float>(unitData->res));
    Entry(Cri).SetDefaultValue(unitData->cri);
    Entry(CriResist).SetDefaultValue(unitData->criResist);
    Entry(CriDmg).SetDefaultValue(unitData->criDmg);
    Entry(ImmuneChance).SetDefaultValue(unitData->immuneChance);
    Entry(MoveSpeed).SetDefaultValue(unitData->moveSpeed);
    Entry(IdleMoveSpeed).SetDefaultValue(unitData->idleMoveSpeed);
    // The stat is a factor on received damage: a change of -0.2 becomes a default of 0.8, so a
    // smaller value means less damage.
    Entry(DamageReduction).SetDefaultValue(unitData->recvDmgRatioChange + 1);
    Entry(AttackSpeed).SetDefaultValue(unitData->attackSpeed);
    Entry(CastingSpeed).SetDefaultValue(1);
    Entry(HealUp).SetDefaultValue(unitData->healRatioChange);
    ResetStatValues();
}

void Stat::ResetStatValues() {
    for (const auto& entry : _statValues | std::views::reverse) entry->Reset();
    _atkValue = Entry(StatType::Atk).GetCurrent();
    _dmgReduceValue = Entry(StatType::DamageReduction).GetCurrent();
    _dmgRatioByFollow = 1;
    _absorbHpOn = false;
    // This also recomputes and flags both move speeds, so it must follow the loop that resets
    // their entries.
    SetMoveSpeedScale(1);
    _castingSpeedDirty = _attackSpeedDirty = true;
    NoteDirty();
}

void Stat::ApplyDirtySpeeds() {
    ApplyMoveSpeed(_combat, true);
    ApplyCastingSpeed(true);
    ApplyAttackSpeed(true);
}

// The cached stats include factors that their entries do not know, such as the move speed scale or
// the boss buff. Casting and attack speed come straight from the entry, without the running
// skill's factor.
float Stat::GetCurrent(StatType statType) const {
    switch (statType) {
        case StatType::Atk: return _atkValue;
        case StatType::MoveSpeed: return _moveSpeedValue;
        case StatType::IdleMoveSpeed: return _idleMoveSpeedValue;
        case StatType::DamageReduction: return _dmgReduceValue;
        default: return Entry(statType).GetCurrent();
    }
}

float Stat::GetHp() const {
    return Entry(StatType::Hp).GetCurrent();
}

float Stat::GetMaxHp() const {
    return Entry(StatType::Hp).GetMax();
}

float Stat::GetHpRatio() const {
    return Entry(StatType::Hp).GetRatio();
}

float Stat::GetShield() const {
    return Entry(StatType::Shield).GetCurrent();
}

int Stat::GetShieldCount() const {
    return _statShieldCount->GetCurrentCount();
}

// The ratio is written in both cases, so it reads 0 when the function returns false.
bool Stat::TryGetAbsorbHp(float& absorbHpRatio) const {
    absorbHpRatio = _absorbHpOn ? GetCurrent(StatType::AbsorbHp) : 0;
    return _absorbHpOn;
}

// The sums replace the previous ones and do not add to them, so the caller passes the totals of
// the buffs still running.
void Stat::SetBuff(StatType statType, bool on, float addBuff, float mulBuff) {
    if (statType == StatType::Shield) {
        // A shield has no default to multiply: its share is one of the maximum HP.
        addBuff += GetMaxHp() * mulBuff;
        mulBuff = 0;
    }
    // For a shield with 1000 maximum HP, an added 50 and a share of 0.3, the entry receives 350
    // and 0. A later change of maximum HP does not reach the shield until its buffs are set again.
    Entry(statType).SetBuff(addBuff, mulBuff);

    switch (statType) {
        case StatType::Atk: UpdateAtk(); break;
        case StatType::MoveSpeed: UpdateMoveSpeed(); break;
        case StatType::IdleMoveSpeed: UpdateIdleMoveSpeed(); break;
        case StatType::DamageReduction: UpdateDamageReduction(); break;
        case StatType::AttackSpeed:
            _attackSpeedDirty = true;
            NoteDirty();
            break;
        case StatType::CastingSpeed:
            _castingSpeedDirty = true;
            NoteDirty();
            break;
        case StatType::AbsorbHp: _absorbHpOn = on; break;
        default: break;
    }
}

void Stat::SetHp(float value) {
    Entry(StatType::Hp).SetCurrent(value);
}

void Stat::SetShield(float value) {
    Entry(StatType::Shield).SetCurrent(value);
}

void Stat::SetShieldCount(int value) {
    _statShieldCount->SetCurrentCount(value);
}

bool Stat::HasDeadHitCount() const {
    return _unitData->hasDeadHitCount;
}

bool Stat::IsDeadHitCountOver() const {
    // With a limit of 3 this turns true at the third counted hit. With a limit of 0 it is true
    // from the start, so ask HasDeadHitCount first.
    return _hitCount >= _unitData->deadHitCount;
}

void Stat::SetBossTimeBuff(std::unique_ptr<BossTimeBuff> bossTimeBuff) {
    _bossTimeBuff = std::move(bossTimeBuff);
    ApplyBossTimeBuff();
}

// Both values are rebuilt from their entries, so repeated calls do not compound the factor. With
// no buff held, the factor is left out.
void Stat::ApplyBossTimeBuff() {
    UpdateAtk();
    UpdateDamageReduction();
}

bool Stat::UpdateBossTimeBuff(float time) {
    if (!_bossTimeBuff || !_bossTimeBuff->UpdateBuff(time)) return false;
    ApplyBossTimeBuff();
    return true;
}

void Stat::SetDmgRatioByFollow(float ratio) {
    _dmgRatioByFollow = ratio;
    UpdateDamageReduction();
}

void Stat::SetMoveSpeedScale(float scale) {
    _moveSpeedScale = scale;
    UpdateMoveSpeed();
    UpdateIdleMoveSpeed();
}

// The speed is sent even if its flag is clear, because the view still holds the multiplier of the
// other state.
void Stat::UpdateCombat(bool isCombat) {
    if (_combatInitd && _combat == isCombat) return;
    _combatInitd = true;
    _combat = isCombat;
    ApplyMoveSpeed(isCombat, false);
}

// The scale is read only when the state changes: a new scale passed while the unit already follows
// has no effect.
void Stat::UpdateFollow(bool isFollow, float followSpeedScale) {
    if (_followInitd && _follow == isFollow) return;
    _followInitd = true;
    _follow = isFollow;
    // A change of -0.3 gives a factor of 0.7 while following, and leaving the follow state
    // restores 1.
    SetDmgRatioByFollow(isFollow && _unitData ? 1 + _unitData->recvDmgRatioChangeOnFollow : 1);
    SetMoveSpeedScale(isFollow ? followSpeedScale : 1);
    ApplyMoveSpeed(_combat, false);
}

void Stat::SetSkillCastingSpeed(float value) {
    _skillCastingSpeed = value > 0 ? value : 1;
    ApplyCastingSpeed(false);
}

void Stat::SetSkillActionSpeed(float value) {
    _skillActionSpeed = value > 0 ? value : 1;
    ApplyAttackSpeed(false);
}

void Stat::ApplyMoveSpeed(bool isCombat, bool onlyIfDirty) {
    bool& dirty = isCombat ? _moveSpeedDirty : _idleMoveSpeedDirty;
    if (onlyIfDirty && !dirty) return;
    dirty = false;
    // A speed of 4.5 over a default of 3 plays the animation at 1.5. The divisor cannot be 0, as
    // it starts at 1 and is replaced only by positive values.
    _unitView->SetMoveSpeedMultiplier((isCombat ? _moveSpeedValue : _idleMoveSpeedValue) / _defaultMoveSpeed);
}

void Stat::ApplyCastingSpeed(bool onlyIfDirty) {
    if (onlyIfDirty && !_castingSpeedDirty) return;
    _castingSpeedDirty = false;
    _unitView->SetCastingSpeedMultiplier(GetCurrent(StatType::CastingSpeed) * _skillCastingSpeed);
}

void Stat::ApplyAttackSpeed(bool onlyIfDirty) {
    if (onlyIfDirty && !_attackSpeedDirty) return;
    _attackSpeedDirty = false;
    _unitView->SetAtkSpeedMultiplier(GetCurrent(StatType::AttackSpeed) * _skillActionSpeed);
}

void Stat::UpdateAtk() {
    _atkValue = Entry(StatType::Atk).GetCurrent();
    if (_bossTimeBuff) _atkValue *= _bossTimeBuff->GetBuff(static_cast<int>(BossTimeBuffType::Atk));
}

void Stat::UpdateDamageReduction() {
    // An entry of 0.8 and a follow factor of 0.7 give 0.56, before any boss factor. The product is
    // not clamped again, so it may fall below the entry's floor.
    _dmgReduceValue = Entry(StatType::DamageReduction).GetCurrent() * _dmgRatioByFollow;
    if (_bossTimeBuff) _dmgReduceValue *= _bossTimeBuff->GetBuff(static_cast<int>(BossTimeBuffType::DamageReduction));
}

void Stat::UpdateMoveSpeed() {
    _moveSpeedValue = Entry(StatType::MoveSpeed).GetCurrent() * _moveSpeedScale;
    _moveSpeedDirty = true;
    NoteDirty();
}

void Stat::UpdateIdleMoveSpeed() {
    _idleMoveSpeedValue = Entry(StatType::IdleMoveSpeed).GetCurrent() * _moveSpeedScale;
    _idleMoveSpeedDirty = true;
    NoteDirty();
}

}  // namespace Ostrevan::Ingame::Model
