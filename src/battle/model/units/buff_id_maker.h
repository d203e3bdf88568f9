#pragma once

#include <cstdint>

namespace Ostrevan::Ingame::Model {

// Hands out buff ids, one for each impact of a hit's source. A second arrival of an id refreshes the buff instead of
// stacking it. Unit buffs count up from 1, team buffs down from -1.
class BuffIdMaker {
public:
    // Both return the lowest of `impactParamCount` consecutive ids.
    int64_t AssignId(int impactParamCount) {
        const int64_t first = _nextId;
        _nextId += impactParamCount;
        return first;
    }
    int64_t AssignTeamBuffId(int impactParamCount) {
        _nextTeamBuffId -= impactParamCount;
        return _nextTeamBuffId + 1;
    }

    // Team buffs outlive a restart, so their ids keep counting.
    void Reset() { _nextId = 1; }

private:
    int64_t _nextId = 1;
    int64_t _nextTeamBuffId = -1;
};

}  // namespace Ostrevan::Ingame::Model
