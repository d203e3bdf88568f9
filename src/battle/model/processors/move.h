#pragma once

#include "battle/model/processors/walk_processor.h"
#include "battle/model/units/unit_cache.h"

namespace Ostrevan::Ingame::Model {

// Walking by the unit's own decision. Reaching the goal does not end it: it runs until another action replaces it.
class Move final : public PooledProcessor<Move, WalkProcessor> {
public:
    enum class Type { ByDir, ToPos, ToUnit, ToUnitOffset, ToSquad };

    // `dirOrPos` is the direction, the goal or the offset from the target, by type.
    void SetGoal(Type type, const Vec3& dirOrPos, Unit* target);
    void SetUnit(Unit* unit, float moveSpeedScale, const void* caller);

    ActionType GetActionType() const override { return ActionType::Move; }
    const void* GetCaller() const override { return _caller; }
    void UpdatePhy(float interval) override;
    void RecvAnimEvent(Setting::AnimEventType type, int paramElem, float floatVal) override;

private:
    void Release() override;
    void WalkByDir(float speed, float interval);
    bool WalkToGoal(float speed, float interval);

    Type _type = Type::ByDir;
    Vec3 _dirOrPos;
    UnitCache _targetCache;
    bool _badLookDir = false;
    const void* _caller = nullptr;
    float _moveSpeedScale = 1.0f;
    bool _zeroDelayLookAtTarget = false;
};

// Starts Move.
class MoveMngr : ProcessorMngr<Move> {
public:
    using ProcessorMngr::ReserveFor;
    void StartByDir(Unit* mover, const Vec3& dir, const void* caller);
    void StartToPos(Unit* mover, const Vec3& pos, const void* caller);
    void StartToUnit(Unit* mover, Unit* target, float moveSpeedScale, const void* caller);
    void StartToUnitOffset(Unit* mover, Unit* target, const Vec3& offset, float moveSpeedScale, const void* caller);
    void StartToSquad(Unit* mover, const void* caller);

private:
    void Start(Unit* mover, Move::Type type, const Vec3& dirOrPos, Unit* target, float moveSpeedScale,
               const void* caller);
};

}  // namespace Ostrevan::Ingame::Model
