/*
 * Keeps the node's screen and HUD positions with the number of the frame they were measured in,
 * and projects again only when that number differs.
 */
#include "battle/view/hud/anchor_3d_to_2d.h"

#include "battle/view/hud/hud_space.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::View {

void Anchor3dTo2d::Measure2dPos() {
    _frameCount = Time::FrameCount();
    _screenPos = WorldToScreenPos(node()->Position());
    _2dPos = ScreenToHudPos(_screenPos);
}

Vec3 Anchor3dTo2d::Get2dPos() {
    if (_frameCount != Time::FrameCount()) Measure2dPos();
    return _2dPos;
}

Vec3 Anchor3dTo2d::Get2dPos(Vec3& screenPos) {
    // Comes first, because it also refreshes `_screenPos`.
    const Vec3 pos = Get2dPos();
    screenPos = _screenPos;
    return pos;
}

}  // namespace Ostrevan::Ingame::View
