#pragma once

#include "battle/model/processors/pooled_processor.h"

namespace Ostrevan::Ingame::Model {

// A summoned unit that drops straight down until it meets the ground.
class Freefall final : public PooledProcessor<Freefall> {
public:
    static constexpr float FreeFallAcceleration = 10;

    void SetUnit(Unit* unit);

    ActionType GetActionType() const override { return ActionType::Freefall; }
    void ResumePhyCtrl() override;
    // Or the first decision to stand idle would leave the unit hanging in the air.
    bool ResvPausePhyCtrl() override { return true; }
    void UpdatePhy(float interval) override;
    void CountTimer(float elapsedTime) override;

protected:
    void OnStopped(Unit& unit) override;

private:
    bool _on = false;
    float _elapsedTime = 0;
    float _downStartHeight = 0;
};

// Lets units fall.
class FreefallMngr : ProcessorMngr<Freefall> {
public:
    using ProcessorMngr::ReserveFor;
    void Start(Unit* unit);
};

}  // namespace Ostrevan::Ingame::Model
