#pragma once

#include "battle/model/processors/pooled_processor.h"

namespace Ostrevan::Ingame::Model {

// Holds a unit where it stands until something else takes the motion. It only turns when its animation asks it to.
class ZeroUpdate final : public PooledProcessor<ZeroUpdate> {
public:
    void SetUnit(Unit* unit);

    ActionType GetActionType() const override { return ActionType::ZeroUpdate; }
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;
    bool CountsEveryStep() const override { return false; }
    void RecvAnimEvent(Setting::AnimEventType type, int paramElem, float floatVal) override;

private:
    bool _zeroDelayLookAtTarget = false;
};

// Starts ZeroUpdate.
class ZeroUpdateMngr : ProcessorMngr<ZeroUpdate> {
public:
    void Start(Unit* unit);
    // Room for every unit standing still at once.
    using ProcessorMngr::Reserve;
};

}  // namespace Ostrevan::Ingame::Model
