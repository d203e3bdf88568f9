#pragma once

#include <cstdint>
#include <deque>

namespace Ostrevan::Ingame::Model {

class Unit;

// The recycled unit objects of one model. A unit pooled in this step is held back until the next, so that its view
// is not switched off and on again within one step. Steps, not frames: the battle must not depend on the frame rate.
class UnitPool {
public:
    int GetPoolingCount() const { return static_cast<int>(_pool.size()); }
    void Enqueue(Unit* unit);
    Unit* Dequeue();

private:
    bool IsRecyclingThisStep() const;

    std::deque<Unit*> _pool;
    bool _onRecycling = false;
    int64_t _recyclingStartStep = 0;
    int _firstRecyclingItemIndex = 0;  // How many of the queued units were there before that step.
};

}  // namespace Ostrevan::Ingame::Model
