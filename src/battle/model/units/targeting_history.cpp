#include "battle/model/units/targeting_history.h"

namespace Ostrevan::Ingame::Model {

HistoryUnit* TargetingHistory::MakeUnit() {
    bool fresh = false;
    Unit* unit = TakeKey(fresh);
    ReclaimRecorders();
    if (!fresh) {
        for (Recorder* recorder : _recorderList) recorder->RecOnOff(unit->GetKey(), false);
    }
    const size_t recorders = _recorderCount + 1;  // The new unit's own, which comes next.
    // Room for every recorder to reach the highest key, so that recording the new unit later need not allocate.
    _chunkPool.Reserve(recorders * (Recorder::GetChunkNumber(_nextUnitKey - 1) + 1));
    return unit;
}

HistoryUnit* TargetingHistory::TakeKey(bool& fresh) {
    for (LinkedListNodePool<Unit>& pool : _unitPoolList) {
        if (pool.GetHead()) return Unit::Make(pool);
    }
    fresh = true;
    const int key = _nextUnitKey++;
    if (Recorder::GetChunkNumber(key) == std::ssize(_unitPoolList)) _unitPoolList.emplace_back();
    Unit* unit = Unit::Make(_unitPoolList.back());
    unit->SetKey(key);
    return unit;
}

HistoryRecorder* TargetingHistory::MakeRecorder() {
    Recorder* recorder = _recorderPool.MakeItem();
    recorder->SetChunkPool(&_chunkPool);
    recorder->SetReleaseCount(&_releasedCount);
    recorder->SetAssigned();
    _recorderList.Add(recorder);
    ++_recorderCount;
    return recorder;
}

// A destroyed recorder waits in the list until now, because a queued hit may still name it.
void TargetingHistory::ReclaimRecorders() {
    if (_releasedCount == 0) return;
    _releasedCount = 0;
    Recorder* prev = nullptr;
    while (Recorder* recorder = _recorderList.GetNext(prev)) {
        if (recorder->IsAssigned()) {
            prev = recorder;
        } else {
            _recorderPool.Add(_recorderList.PopNext(prev));
            --_recorderCount;
        }
    }
}

}  // namespace Ostrevan::Ingame::Model
