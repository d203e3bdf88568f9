#pragma once

#include "battle/model/buffs/buff_icon_on_off.h"
#include "battle/model/processors/crowd_control.h"
#include "battle/model/units/unit_flag.h"

namespace Ostrevan::Ingame::Model {

// Freezes a unit's animation. It never takes the motion: the actions that move look at the state flag.
class Shock final : public PooledProcessor<Shock, CrowdControl> {
public:
    void SetUnit(Unit* unit, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);
    ActionType GetActionType() const override { return ActionType::Shock; }
    void PausePhyCtrl() override { Stop(); }
    void Add(const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId) override;

private:
    void OnStopped(Unit& owner) override;
    void Release() override;

    BuffIconOnOff _buffIconOnOff;
};

// Starts Shock. A running one is not prolonged, so that rapid hits cannot freeze a unit for good.
class ShockMngr : ProcessorMngr<Shock> {
public:
    using ProcessorMngr::ReserveFor;
    static constexpr uint64_t NoShockMask = UnitFlag::State_NonAlive | UnitFlag::State_Shock;

    void Start(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);
};

}  // namespace Ostrevan::Ingame::Model
