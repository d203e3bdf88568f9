/*
 * Sets, widens and compares ground ranges, and makes them from the manager's pool. Comparisons
 * count shared bounds as inside, and a null range is neither covered nor overlapped.
 */
#include "battle/model/geometry/pos_range_xz.h"

namespace Ostrevan::Ingame::Model {
namespace {

void Widen(float& min, float& max, float value) {
    // One branch is enough while min is not above max: 7 turns 2 to 5 into 2 to 7, and 3 changes
    // nothing.
    if (value < min) {
        min = value;
    } else if (value > max) {
        max = value;
    }
}

}  // namespace

void PosRangeXZ::Set(float min_x, float max_x, float min_z, float max_z) {
    _min_x = min_x;
    _max_x = max_x;
    _min_z = min_z;
    _max_z = max_z;
}

void PosRangeXZ::CopyFrom(const PosRangeXZ* src) {
    // A null source leaves the present bounds as they are.
    if (src) Set(src->_min_x, src->_max_x, src->_min_z, src->_max_z);
}

void PosRangeXZ::Include(float x, float z) {
    Widen(_min_x, _max_x, x);
    Widen(_min_z, _max_z, z);
}

bool PosRangeXZ::DoesCover(const PosRangeXZ* subject) const {
    return subject && _min_x <= subject->_min_x && subject->_max_x <= _max_x && _min_z <= subject->_min_z &&
           subject->_max_z <= _max_z;
}

bool PosRangeXZ::DoesOverlap(const PosRangeXZ* subject) const {
    return subject && _min_x <= subject->_max_x && subject->_min_x <= _max_x && _min_z <= subject->_max_z &&
           subject->_min_z <= _max_z;
}

PosRangeXZ* PosRangeXZMngr::Make(float min_x, float max_x, float min_z, float max_z) {
    PosRangeXZ* range = PosRangeXZ::Make(_pool);
    // Setting all four bounds makes the result independent of what the pooled range held before.
    range->Set(min_x, max_x, min_z, max_z);
    return range;
}

PosRangeXZ* PosRangeXZMngr::Make(const PosRangeXZ* src) {
    return src ? Make(src->GetMinX(), src->GetMaxX(), src->GetMinZ(), src->GetMaxZ()) : nullptr;
}

}  // namespace Ostrevan::Ingame::Model
