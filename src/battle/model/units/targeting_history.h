#pragma once

#include <deque>

#include "battle/model/units/history_recorder.h"

namespace Ostrevan::Ingame::Model {

// Hands out the keys of units and the recorders that remember them, and recycles both.
class TargetingHistory {
public:
    using Unit = HistoryUnit;
    using Recorder = HistoryRecorder;

    // No recorder holds the key that this returns.
    Unit* MakeUnit();
    Recorder* MakeRecorder();

private:
    // `fresh` tells a key that no unit had before, which no recorder can hold.
    Unit* TakeKey(bool& fresh);
    void ReclaimRecorders();

    // The free keys of each chunk. Low chunks are reused first, which keeps recorders short.
    std::deque<LinkedListNodePool<Unit>> _unitPoolList;
    LinkedListNodePool<Recorder::DataChunk> _chunkPool;
    LinkedListNodePool<Recorder> _recorderPool;
    LinkedList<Recorder> _recorderList;
    int _nextUnitKey = 1;
    int _recorderCount = 0;  // In the list.
    int _releasedCount = 0;  // Of those, the ones destroyed since the list was last swept.
};

}  // namespace Ostrevan::Ingame::Model
