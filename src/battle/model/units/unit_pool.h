#pragma once

#include <cstdint>
#include <vector>

namespace Ostrevan::Ingame::Model {

class Unit;

// The recycled unit objects of one model. A unit pooled in this step is held back until the next, so that its view
// is not switched off and on again within one step. Steps, not frames: the battle must not depend on the frame rate.
class UnitPool {
public:
    // Room for the first few deaths is made with the pool, as a model is registered, and not in the step of a death.
    UnitPool() { _pool.reserve(kFirstRoom); }
    int GetPoolingCount() const { return static_cast<int>(_pool.size() - _first); }
    // Called for each unit made of the model. The queue's list holds at most twice as many as are queued, so room for
    // twice as many as were made lets a battle's deaths, however many fall in a step, never grow it.
    void CountMade() {
        if (2 * ++_made > _pool.capacity()) _pool.reserve(4 * _made);
    }
    void Enqueue(Unit* unit);
    Unit* Dequeue();

private:
    static constexpr size_t kFirstRoom = 8;

    bool IsRecyclingThisStep() const;

    // A queue from `_first` on, in a list that is only moved down, never shrunk, so that a battle's deaths stop
    // growing it once it holds the most units ever pooled at once.
    std::vector<Unit*> _pool;
    size_t _first = 0;
    size_t _made = 0;
    bool _onRecycling = false;
    int64_t _recyclingStartStep = 0;
    int _firstRecyclingItemIndex = 0;  // How many of the queued units were there before that step.
};

}  // namespace Ostrevan::Ingame::Model
