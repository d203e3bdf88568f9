/*
 * Plays a list of moves as a running offset: Set leaves no rest time, so the first UpdatePhy with
 * a positive interval loads move 0.
 */
#include "battle/model/zones/zone_move.h"

#include <utility>

#include "battle/setup/records/zone_param.h"

namespace Ostrevan::Ingame::Model {

void ZoneMove::Set(const Setting::ZoneParam& zoneParam) {
    *this = {};
    _offset = zoneParam.offset;
    _onMove = true;
}

bool ZoneMove::UpdatePhy(float interval, const Setting::ZoneParam* zoneParam) {
    constexpr float kJumpDuration = 1e-4f;
    if (!_onMove) return false;

    // The time past the end of one move is carried into the next.
    while (interval > _restMoveTime) {
        // With moves of 0.1 and 0.2 and an interval of 0.25 right after Set, the first move is
        // finished and 0.15 goes to the second.
        interval -= _restMoveTime;
        Advance(_restMoveTime);
        _phaseDelta = kZero3;
        _phaseDirty = true;
        _onMove = zoneParam && _nextMoveIndex < std::ssize(zoneParam->moves);
        if (!_onMove) return true;

        const Setting::ZoneParam::Move& move = zoneParam->moves[_nextMoveIndex++];
        // A jump leaves no rest time, so the loop loads the next move at once, and nothing is
        // divided by a duration near zero.
        if (move.duration < kJumpDuration) {
            _offset += move.offset;
        } else {
            _restMoveTime = move.duration;
            _offsetPerSec = move.offset / move.duration;
        }
    }
    Advance(interval);
    return true;
}

void ZoneMove::Advance(float time) {
    _restMoveTime -= time;
    _offset += _offsetPerSec * time;
    _phaseDelta += _offsetPerSec * time;
}

bool ZoneMove::PopPhaseDirty() {
    return std::exchange(_phaseDirty, false);
}

}  // namespace Ostrevan::Ingame::Model
