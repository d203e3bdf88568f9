#include "battle/model/units/targeting_history.h"

namespace Ostrevan::Ingame::Model {

HistoryUnit* TargetingHistory::MakeUnit() {
    Unit* unit = TakeKey();
    ReclaimRecorders();
    size_t recorders = 1;  // The new unit's own, which comes next.
    for (Recorder* recorder : _recorderList) {
        recorder->RecOnOff(unit->GetKey(), false);
        ++recorders;
    }
    // Room for every recorder to reach the highest key, so that recording the new unit later need not allocate.
    _chunkPool.Reserve(recorders * (Recorder::GetChunkNumber(_nextUnitKey - 1) + 1));
    return unit;
}

HistoryUnit* TargetingHistory::TakeKey() {
    for (LinkedListNodePool<Unit>& pool : _unitPoolList) {
        if (pool.GetHead()) return Unit::Make(pool);
    }
    const int key = _nextUnitKey++;
    if (Recorder::GetChunkNumber(key) == std::ssize(_unitPoolList)) _unitPoolList.emplace_back();
    Unit* unit = Unit::Make(_unitPoolList.back());
    unit->SetKey(key);
    return unit;
}

HistoryRecorder* TargetingHistory::MakeRecorder() {
    Recorder* recorder = _recorderPool.MakeItem();
    recorder->SetChunkPool(&_chunkPool);
    recorder->SetAssigned();
    _recorderList.Add(recorder);
    return recorder;
}

// A destroyed recorder waits in the list until now, because a queued hit may still name it.
void TargetingHistory::ReclaimRecorders() {
    Recorder* prev = nullptr;
    while (Recorder* recorder = _recorderList.GetNext(prev)) {
        if (recorder->IsAssigned()) {
            prev = recorder;
        } else {
            _recorderPool.Add(_recorderList.PopNext(prev));
        }
    }
}

}  // namespace Ostrevan::Ingame::Model
