#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::View {

// A point of a unit that HUD items stand over. It is projected once a frame, however many items follow it.
class Anchor3dTo2d : public Component {
public:
    void Reset() { _frameCount = -1; }
    void Measure2dPos();
    // The point in the HUD camera's world.
    Vec3 Get2dPos();
    // `screenPos` is in pixels; its z is the depth in front of the main camera.
    Vec3 Get2dPos(Vec3& screenPos);

private:
    int _frameCount = -1;
    Vec3 _screenPos{0};
    Vec3 _2dPos{0};
};

}  // namespace Ostrevan::Ingame::View
