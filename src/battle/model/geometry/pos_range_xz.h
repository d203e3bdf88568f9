/*
 * Holds a ground range by its four bounds and hands such ranges out from a pool. A range starts
 * through Make, can grow point by point with Include, and goes back with Destroy.
 */
#pragma once

#include "battle/model/common/pooled.h"

namespace Ostrevan::Ingame::Model {

// A pooled axis-aligned rectangle in the ground plane, bounds included.
class PosRangeXZ : public Pooled<PosRangeXZ> {
public:
    float GetMinX() const { return _min_x; }
    float GetMaxX() const { return _max_x; }
    float GetMinZ() const { return _min_z; }
    float GetMaxZ() const { return _max_z; }
    // The single setters do not check order; a minimum above its maximum makes a range that covers
    // no point.
    void SetMinX(float min_x) { _min_x = min_x; }
    void SetMaxX(float max_x) { _max_x = max_x; }
    void SetMinZ(float min_z) { _min_z = min_z; }
    void SetMaxZ(float max_z) { _max_z = max_z; }

    void Set(float min_x, float max_x, float min_z, float max_z);
    // Collapses the range to one point, the right start before Include. From the default zeros,
    // including (3, 4) would give 0 to 3 and 0 to 4, with the origin still inside.
    void Set(float x, float z) { Set(x, x, z, z); }
    void CopyFrom(const PosRangeXZ* src);
    void Include(float x, float z);

    bool DoesCover(float x, float z) const { return _min_x <= x && x <= _max_x && _min_z <= z && z <= _max_z; }
    bool DoesCover(const PosRangeXZ* subject) const;
    bool DoesOverlap(const PosRangeXZ* subject) const;

    // The holder must drop its pointer here, as the range belongs to the pool again.
    void Destroy() { ReturnToPool(); }

private:
    float _min_x = 0.0f;
    float _max_x = 0.0f;
    float _min_z = 0.0f;
    float _max_z = 0.0f;
};

// Owns the ranges of a battle.
class PosRangeXZMngr {
public:
    PosRangeXZ* Make(float min_x, float max_x, float min_z, float max_z);
    PosRangeXZ* Make() { return Make(0.0f, 0.0f, 0.0f, 0.0f); }
    // None for none.
    PosRangeXZ* Make(const PosRangeXZ* src);

private:
    LinkedListNodePool<PosRangeXZ> _pool;
};

}  // namespace Ostrevan::Ingame::Model
