#pragma once

#include "battle/model/processors/crowd_control.h"

namespace Ostrevan::Ingame::Model {

// Holds a unit in place; it can still use its skills.
class NoMove final : public PooledProcessor<NoMove, CrowdControl> {
public:
    void SetUnit(Unit* unit, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);
    ActionType GetActionType() const override { return ActionType::NoMove; }
};

// Starts or prolongs NoMove.
class NoMoveMngr : ProcessorMngr<NoMove> {
public:
    using ProcessorMngr::ReserveFor;
    void Start(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);
};

}  // namespace Ostrevan::Ingame::Model
