#include "battle/model/units/unit_pool.h"

#include "engine/scene/time.h"

namespace Ostrevan::Ingame::Model {

bool UnitPool::IsRecyclingThisFrame() const {
    return _onRecycling && _recyclingStartFrame == Time::FrameCount();
}

void UnitPool::Enqueue(Unit* unit) {
    if (!unit) return;
    if (!IsRecyclingThisFrame()) {
        _onRecycling = true;
        _recyclingStartFrame = Time::FrameCount();
        _firstRecyclingItemIndex = GetPoolingCount();
    }
    _pool.push_back(unit);
}

Unit* UnitPool::Dequeue() {
    if (_pool.empty()) return nullptr;
    if (!IsRecyclingThisFrame()) {
        _onRecycling = false;
    } else if (_firstRecyclingItemIndex >= 1) {
        --_firstRecyclingItemIndex;
    } else {
        return nullptr;
    }
    Unit* unit = _pool.front();
    _pool.pop_front();
    return unit;
}

}  // namespace Ostrevan::Ingame::Model
