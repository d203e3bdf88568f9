#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/unit_cache.h"
#include "core/linked_list.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// One unit's reserved jump to another place.
class Warp : public LinkedListNode<Warp> {
public:
    void Set(Unit* unit, const Vec3& toPos, const Vec3& toForwardXZNorm, bool byPortal);
    // Behind the target and facing it; a trap is approached from the unit's own side.
    void SetToTargetBack(Unit* unit, Unit* target);
    void Apply();
    void Clear() { _unitCache.Clear(); }

private:
    UnitCache _unitCache;
    Vec3 _toPos;
    Vec3 _toForwardXZNorm;
    bool _byPortal = false;
};

// Queues warps and applies them together, once a step.
class WarpMngr {
public:
    void ResvWarp(Unit* unit, const Vec3& toPos, const Vec3& toForwardXZNorm, bool byPortal);
    void ResvWarpToTargetBack(Unit* unit);
    void ApplyWarps();
    void ResetMngr();

private:
    LinkedList<Warp> _list;
    LinkedListNodePool<Warp> _pool;
};

}  // namespace Ostrevan::Ingame::Model
