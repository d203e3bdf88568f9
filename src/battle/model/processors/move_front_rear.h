#pragma once

#include "battle/model/processors/charge_clock.h"
#include "battle/model/processors/pooled_processor.h"

namespace Ostrevan::Ingame::Model {

// A skill's dash along the unit's facing, forward or backward.
class MoveFrontRear final : public PooledProcessor<MoveFrontRear> {
public:
    void SetUnit(Unit* unit, const Setting::MoveFrontRearParam* moveFrontRearParam);
    ActionType GetActionType() const override { return ActionType::MoveFrontRear; }
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;

private:
    void OnStopped(Unit& owner) override;
    void Release() override { _moveFrontRearParam = nullptr; }
    // False when the stop distance to the target ends the dash, after `moveTime`.
    bool CanMove(const Vec3& moveDelta, float& moveTime) const;

    const Setting::MoveFrontRearParam* _moveFrontRearParam = nullptr;
    ChargeClock _clock;
    Vec3 _dirXZNorm;
    bool _onRear = false;
};

// Starts MoveFrontRear.
class MoveFrontRearMngr : ProcessorMngr<MoveFrontRear> {
public:
    using ProcessorMngr::ReserveFor;
    void Start(Unit* unit, int paramElem);
};

}  // namespace Ostrevan::Ingame::Model
