/*
 * Declares the random run, which unlike the default processor survives losing control of the
 * motion: PausePhyCtrl suspends it instead of stopping it.
 */
#pragma once

#include "battle/model/processors/crowd_control.h"

namespace Ostrevan::Ingame::Model {

// Makes a unit run about at random.
class Panic final : public PooledProcessor<Panic, CrowdControl> {
public:
    // Base time between turns, multiplied by one plus a random value.
    static constexpr float PanicTurnTime = 0.3f;

    void SetUnit(Unit* unit, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);
    ActionType GetActionType() const override { return ActionType::Panic; }
    bool IsBadView() const override { return _badView; }
    void ResumePhyCtrl() override;
    void PausePhyCtrl() override;
    void UpdatePhy(float interval) override;

private:
    void OnStopped(Unit& owner) override;

    Vec3 _dirXZNorm;
    // Zero or less makes the next step outside shock pick a heading.
    float _restTurnTime = 0.0f;
    // True while the run is not shown.
    bool _badView = true;
};

// Starts or prolongs Panic.
class PanicMngr : ProcessorMngr<Panic> {
public:
    using ProcessorMngr::ReserveFor;
    void Start(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);
};

}  // namespace Ostrevan::Ingame::Model
