#pragma once

#include "battle/model/processors/crowd_control.h"

namespace Ostrevan::Ingame::Model {

// Keeps a unit from doing anything. Under a knockback or a throw it shows only once the unit is down.
class Stun final : public PooledProcessor<Stun, CrowdControl> {
public:
    void SetUnit(Unit* unit, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);
    ActionType GetActionType() const override { return ActionType::Stun; }
    bool IsBadView() const override { return _badView; }
    void ResumePhyCtrl() override;

private:
    void OnStopped(Unit& owner) override;

    bool _badView = true;
};

// Starts or prolongs Stun.
class StunMngr : ProcessorMngr<Stun> {
public:
    using ProcessorMngr::ReserveFor;
    void Start(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);
    // A stun without effect or sound.
    void Start(Unit* target, float duration, UnitId* makerId);

private:
    void DoStart(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);
};

}  // namespace Ostrevan::Ingame::Model
