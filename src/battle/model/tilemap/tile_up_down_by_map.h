#pragma once

#include "battle/model/common/model_fwd.h"
#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// A trigger's timed sequence of events, each of which switches scene objects on and off.
class TileUpDownByMap : public LinkedListNode<TileUpDownByMap> {
public:
    // The data must have events.
    void Set(int worldMask, const Setting::TileUpDownData* data);
    // Reports whether the events that fired ask for a death-fall check and for a launch.
    void CountTimer(float elapsedTime, bool& deathFall, bool& airborne);
    bool IsAlive() const { return _alive; }
    void Clear() { _data = nullptr; }

private:
    void DoTileUpDown(int eventId) const;
    float GetLoopTime() const;

    const Setting::TileUpDownData* _data = nullptr;
    bool _alive = false;
    int _nextEventId = 0;
    float _restEventTime = 0.0f;
};

}  // namespace Ostrevan::Ingame::Model
