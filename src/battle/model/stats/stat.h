#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

class StatCount;
class StatValue;

// The combat values of a unit.
enum class StatType {
    Hp,
    Atk,
    Def,
    Res,
    Cri,
    CriResist,
    CriDmg,
    ImmuneChance,
    MoveSpeed,
    IdleMoveSpeed,
    Shield,
    ShieldCount,
    DamageReduction,
    AttackSpeed,
    CastingSpeed,
    AbsorbHp,
    HealUp,
    Size
};

// A unit's stats: defaults from its data, buffed values, what is left of HP and shields, and the animation speeds
// that follow from them, which reach the view only when they change.
class Stat {
public:
    using StatType = Model::StatType;

    Stat(const Setting::UnitData* unitData, View::UnitView* unitView);
    ~Stat();

    // Rebuilds everything from the unit's data, for a new life.
    void ResetStat();
    void InitStatValues(const Setting::UnitData* unitData);
    void ResetStatValues();
    // Hands changed speeds on to the view. Inline, as it runs for every unit that counts and mostly finds none.
    void CountTimer(float /*elapsedTime*/) {
        if (HasSpeedsToApply()) ApplyDirtySpeeds();
    }
    // Whether a changed speed waits to reach the view: the move speed of the other state, combat or idle, waits for
    // that state.
    bool HasSpeedsToApply() const {
        return (_combat ? _moveSpeedDirty : _idleMoveSpeedDirty) || _castingSpeedDirty || _attackSpeedDirty;
    }
    // Set to 0 whenever a speed may have one to apply, so that the owner's next step counts the stats.
    void SetDirtyWake(uint64_t* wakeTick) { _dirtyWake = wakeTick; }

    float GetCurrent(StatType statType) const;
    float GetHp() const;
    float GetMaxHp() const;
    float GetHpRatio() const;
    float GetShield() const;
    int GetShieldCount() const;
    bool TryGetAbsorbHp(float& absorbHpRatio) const;

    // Takes the sums of the buffs on one stat. `on` matters for life absorption only.
    void SetBuff(StatType statType, bool on, float addBuff, float mulBuff);
    // Amounts are capped at their maximum; keeping them at or above 0 is the caller's job.
    void SetHp(float value);
    void SetShield(float value);
    void SetShieldCount(int value);

    // Some units die after a number of hits, whatever their HP.
    bool HasDeadHitCount() const;
    bool IsDeadHitCountOver() const;
    void IncDeadHitCount() { ++_hitCount; }

    void SetBossTimeBuff(std::unique_ptr<BossTimeBuff> bossTimeBuff);
    void ApplyBossTimeBuff();
    // True when the boss has grown stronger by this play time.
    bool UpdateBossTimeBuff(float time);

    void SetDmgRatioByFollow(float ratio);
    void SetMoveSpeedScale(float scale);
    void UpdateCombat(bool isCombat);
    void UpdateFollow(bool isFollow, float followSpeedScale);
    // Factors of the running skill; a value of 0 or less counts as 1.
    void SetSkillCastingSpeed(float value);
    void ClearSkillCastingSpeed() { SetSkillCastingSpeed(1); }
    void SetSkillActionSpeed(float value);
    void ClearSkillActionSpeed() { SetSkillActionSpeed(1); }
    void SetDebugMode() {}

    void ApplyMoveSpeed(bool isCombat, bool onlyIfDirty);
    void ApplyCastingSpeed(bool onlyIfDirty);
    void ApplyAttackSpeed(bool onlyIfDirty);

private:
    void ApplyDirtySpeeds();
    void NoteDirty() {
        if (_dirtyWake) *_dirtyWake = 0;
    }
    StatValue& Entry(StatType statType) const { return *_statValues[static_cast<size_t>(statType)]; }
    void MakeStatValues();
    void UpdateAtk();
    void UpdateDamageReduction();
    void UpdateMoveSpeed();
    void UpdateIdleMoveSpeed();

    const Setting::UnitData* _unitData;
    View::UnitView* _unitView;
    std::array<std::unique_ptr<StatValue>, static_cast<size_t>(StatType::Size)> _statValues;
    StatCount* _statShieldCount = nullptr;
    std::unique_ptr<BossTimeBuff> _bossTimeBuff;

    // Derived values, cached for the hot paths of damage and movement.
    float _atkValue = 0;
    float _dmgReduceValue = 0;
    float _dmgRatioByFollow = 1;
    bool _absorbHpOn = false;
    float _moveSpeedValue = 0;
    float _idleMoveSpeedValue = 0;
    float _moveSpeedScale = 1;

    // What the view has yet to be told.
    bool _moveSpeedDirty = false;
    bool _idleMoveSpeedDirty = false;
    bool _castingSpeedDirty = false;
    bool _attackSpeedDirty = false;
    uint64_t* _dirtyWake = nullptr;

    bool _combat = false;
    bool _combatInitd = false;
    bool _follow = false;
    bool _followInitd = false;
    float _defaultMoveSpeed = 1;  // The speed at which the move animation plays as authored.
    float _skillCastingSpeed = 1;
    float _skillActionSpeed = 1;
    int _hitCount = 0;
};

}  // namespace Ostrevan::Ingame::Model
