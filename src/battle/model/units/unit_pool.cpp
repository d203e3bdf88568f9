#include "battle/model/units/unit_pool.h"

#include "battle/model/common/model_handler.h"

namespace Ostrevan::Ingame::Model {

namespace {

// The model's steps stand in for frames: how many steps a frame holds varies with the frame rate.
int64_t StepNow() {
    const auto* model = ModelHandler::instance();
    return model ? model->GetStepCount() : 0;
}

}  // namespace

bool UnitPool::IsRecyclingThisStep() const {
    return _onRecycling && _recyclingStartStep == StepNow();
}

void UnitPool::Enqueue(Unit* unit) {
    if (!unit) return;
    if (!IsRecyclingThisStep()) {
        _onRecycling = true;
        _recyclingStartStep = StepNow();
        _firstRecyclingItemIndex = GetPoolingCount();
    }
    _pool.push_back(unit);
}

Unit* UnitPool::Dequeue() {
    if (GetPoolingCount() == 0) return nullptr;
    if (!IsRecyclingThisStep()) {
        _onRecycling = false;
    } else if (_firstRecyclingItemIndex >= 1) {
        --_firstRecyclingItemIndex;
    } else {
        return nullptr;
    }
    Unit* unit = _pool[_first++];
    // Most of the time the queue empties; where it never does, the rest moves down once half the list is spent.
    if (_first * 2 >= _pool.size()) {
        _pool.erase(_pool.begin(), _pool.begin() + static_cast<std::ptrdiff_t>(_first));
        _first = 0;
    }
    return unit;
}

}  // namespace Ostrevan::Ingame::Model
