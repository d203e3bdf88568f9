#pragma once

#include "battle/model/processors/walk_processor.h"

namespace Ostrevan::Ingame::Model {

// Walks a unit that stands inside a wall straight out of it, heedless of walls.
class MoveIntoField final : public PooledProcessor<MoveIntoField, WalkProcessor> {
public:
    void SetUnit(Unit* unit, const Vec3& dir, float dist);
    ActionType GetActionType() const override { return ActionType::MoveIntoField; }
    void UpdatePhy(float interval) override;

private:
    bool _on = false;
    Vec3 _dirXZNorm;
    float _restDist = 0.0f;
};

// Starts MoveIntoField.
class MoveIntoFieldMngr : ProcessorMngr<MoveIntoField> {
public:
    using ProcessorMngr::ReserveFor;
    void Start(Unit* unit, const Vec3& dir, float dist);
};

}  // namespace Ostrevan::Ingame::Model
