#pragma once

#include "battle/model/processors/pooled_processor.h"

namespace Ostrevan::Ingame::Model {

// Keeps a standing unit facing its target.
class FacingProcessor : public UnitProcessor {
public:
    void UpdatePhy(float interval) override;
    void RecvAnimEvent(Setting::AnimEventType type, int paramElem, float floatVal) override;

protected:
    ~FacingProcessor() = default;
    void StartFacing(Unit* unit);

private:
    bool _zeroDelay = false;
};

// Faces the target until something else takes the motion.
class LookTarget final : public PooledProcessor<LookTarget, FacingProcessor> {
public:
    void SetUnit(Unit* unit) { StartFacing(unit); }
    ActionType GetActionType() const override { return ActionType::LookTarget; }
    void CountTimer(float elapsedTime) override;
    bool CountsEveryStep() const override { return false; }
};

// Faces the target for an authored part of a skill.
class LookingTarget final : public PooledProcessor<LookingTarget, FacingProcessor> {
public:
    void SetUnit(Unit* unit, const Setting::LookingTargetParam& lookingTargetParam);
    ActionType GetActionType() const override { return ActionType::LookingTarget; }
    void CountTimer(float elapsedTime) override;

private:
    float _restTime = 0.0f;
};

// Starts LookTarget.
class LookTargetMngr : ProcessorMngr<LookTarget> {
public:
    void Start(Unit* unit);
    // A unit faces its target with one of these at most.
    using ProcessorMngr::Reserve;
};

// Starts LookingTarget.
class LookingTargetMngr : ProcessorMngr<LookingTarget> {
public:
    void Start(Unit* unit, int paramElem);
    using ProcessorMngr::Reserve;
};

}  // namespace Ostrevan::Ingame::Model
