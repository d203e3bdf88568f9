/*
 * Plays a list of timed events: each step takes the elapsed time off the wait for the next event
 * and fires those that have come due. After the last event the sequence ends or jumps back to its
 * loop start. The data is held by pointer, so it has to outlive its use here.
 */
#include "battle/model/tilemap/tile_up_down_by_map.h"

#include <ranges>

#include "battle/setup/records/tile_up_down_data.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {
namespace {

constexpr float kMinLoopTime = 1e-4f;

}  // namespace

using Setting::TileUpDownData;

void TileUpDownByMap::Set(int, const TileUpDownData* data) {
    _data = data;
    _alive = true;
    _nextEventId = 0;
    _restEventTime = data->events.front().time;
}

void TileUpDownByMap::CountTimer(float elapsedTime, bool& deathFall, bool& airborne) {
    deathFall = airborne = false;
    if (!_alive || !_data) return;

    const int eventCount = static_cast<int>(_data->events.size());
    _restEventTime -= elapsedTime;
    // A long step can fire several events, and the overshoot is carried on: with 1 left, a step of
    // 1.5 and a next wait of 2, the following event is 1.5 away.
    while (_restEventTime <= 0.0f) {
        DoTileUpDown(_nextEventId);
        const TileUpDownData::UpDownEvent& event = _data->events[_nextEventId];
        deathFall |= event.type == TileUpDownData::UpDownType::Off;
        airborne |= event.airborne;

        const bool wraps = ++_nextEventId >= eventCount;
        if (wraps) {
            // A loop start outside the list ends the sequence just as a false hasLoop does.
            _alive = _data->hasLoop && _data->loopStartEvent >= 0 && _data->loopStartEvent < eventCount;
            if (!_alive) return;
            _nextEventId = _data->loopStartEvent;
            _restEventTime += _data->loopStartDelay;
        }
        _restEventTime += _data->events[_nextEventId].time;
        // A loop that takes no time would never catch up, so it gets one round a step.
        if (wraps && GetLoopTime() < kMinLoopTime) return;
    }
}

void TileUpDownByMap::DoTileUpDown(int eventId) const {
    const TileUpDownData::UpDownEvent& event = _data->events[eventId];
    for (Node* obj : std::views::reverse(event.onObjs)) SetActive(obj, true);
    // Comes after the switching on, so an object in both lists ends up off.
    for (Node* obj : std::views::reverse(event.offObjs)) SetActive(obj, false);
}

float TileUpDownByMap::GetLoopTime() const {
    float time = _data->loopStartDelay;
    for (size_t id = _data->loopStartEvent; id < _data->events.size(); ++id) time += _data->events[id].time;
    return time;
}

}  // namespace Ostrevan::Ingame::Model
