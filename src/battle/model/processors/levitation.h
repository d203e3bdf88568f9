/*
 * Holds the state of a levitation, which is split between a countdown for the phase and a height
 * for the view. The manager keeps to one per unit by passing further hits to the one that is
 * running.
 */
#pragma once

#include "battle/model/buffs/buff_icon_on_off.h"
#include "battle/model/common/pooled.h"
#include "battle/model/processors/fx_and_sound.h"
#include "battle/model/units/i_levitation.h"
#include "battle/model/units/unit_flag.h"

namespace Ostrevan::Ingame::Model {

// Rises, holds and sinks. Only the view is lifted; the model position stays on the ground.
class Levitation final : public Pooled<Levitation>, public ILevitation {
public:
    // SetUnit does not read the speed again, so later changes to the shared settings do not reach
    // an object that exists already.
    Levitation() { ReadUpDownSpeed(); }

    void SetUnit(Unit* unit, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);
    void StartDown() override;
    void Add(const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId) override;
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;
    void Destroy() override;

    static float GetMaxY();
    static float GetUpDownDuration();
    static bool DoesShowTimeBarOnlyForLeader();
    static bool DoesShowTiemBarForAllUnits();
    bool HasUpDownSpeed() const { return _hasUpDownSpeed; }
    float GetUpDownSpeed() const { return _upDownSpeed; }

private:
    enum class Phase { Rising, Holding, Sinking };

    void ReadUpDownSpeed();
    bool HasTimeBar() const;
    void ShowHud(float hudRestTime);
    void HideHud();

    Unit* _owner = nullptr;
    FxAndSound _fxAndSound;
    BuffIconOnOff _buffIconOnOff;
    // The hold still to come, read when the rise ends. During the hold itself _restTime counts
    // instead.
    float _airTime = 0.0f;
    // Height of the view above the model position, from 0 to GetMaxY().
    float _localPosY = 0.0f;
    Phase _phase = Phase::Rising;
    float _restTime = 0.0f;  // Of the phase.
    // When false the height jumps straight to its goal, and _upDownSpeed is 0 and must not be
    // divided by.
    bool _hasUpDownSpeed = false;
    float _upDownSpeed = 0.0f;
};

// Starts or prolongs levitations.
class LevitationMngr {
public:
    // Tested before a running levitation is looked for, so these units get no prolonging either.
    static constexpr uint64_t NoLevitationMask =
        UnitFlag::State_NonAlive | UnitFlag::Inborn_AirUnit | UnitFlag::Inborn_NoMove;

    void Start(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);

private:
    LinkedListNodePool<Levitation> _pool;
};

}  // namespace Ostrevan::Ingame::Model
