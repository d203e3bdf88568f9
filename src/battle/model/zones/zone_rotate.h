#pragma once

#include "core/linked_list.h"

namespace Ostrevan::Ingame::Setting {
struct ZoneParam;
}

namespace Ostrevan::Ingame::Model {

// Walks a zone's angle through its authored rotations.
class ZoneRotate : public LinkedListNode<ZoneRotate> {
public:
    void Set(const Setting::ZoneParam& zoneParam);
    // True while it turns, and once more in the step in which the last rotation ends.
    bool UpdatePhy(float interval, const Setting::ZoneParam* zoneParam);

    bool IsOnRot() const { return _onRot; }
    float GetAngle() const { return _rotAngle; }

private:
    void Advance(float time);

    bool _onRot = false;
    float _rotAngle = 0;
    float _rotAnglePerSec = 0;
    int _nextRotIndex = 0;
    float _restRotTime = 0;
};

}  // namespace Ostrevan::Ingame::Model
