#pragma once

#include "core/linked_list.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
struct ZoneParam;
}

namespace Ostrevan::Ingame::Model {

// Walks a zone's offset through its authored moves. Each move is one phase.
class ZoneMove : public LinkedListNode<ZoneMove> {
public:
    void Set(const Setting::ZoneParam& zoneParam);
    // True while it moves, and once more in the step in which the last move ends.
    bool UpdatePhy(float interval, const Setting::ZoneParam* zoneParam);
    // True once after a new phase began.
    bool PopPhaseDirty();

    bool IsOnMove() const { return _onMove; }
    Vec3 GetOffset() const { return _offset; }
    int GetNextMoveIndex() const { return _nextMoveIndex; }
    // The way travelled in the current phase.
    Vec3 GetPhaseDelta() const { return _phaseDelta; }

private:
    void Advance(float time);

    bool _onMove = false;
    Vec3 _offset{};
    Vec3 _offsetPerSec{};
    int _nextMoveIndex = 0;
    float _restMoveTime = 0;
    Vec3 _phaseDelta{};
    bool _phaseDirty = false;
};

}  // namespace Ostrevan::Ingame::Model
