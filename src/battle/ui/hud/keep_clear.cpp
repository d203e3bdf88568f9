#include "battle/ui/hud/keep_clear.h"

#include "battle/view/hud/anchor_3d_to_2d.h"
#include "battle/view/hud/hud_space.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::UI {

std::optional<Rect> KeepClear::Area(View::Anchor3dTo2d& anchor) const {
    if (_frameCount == Time::FrameCount() && _measured == &anchor) return _area;
    _frameCount = Time::FrameCount();
    _measured = &anchor;
    _area = std::nullopt;
    Vec3 top;
    const Vec2 a(anchor.Get2dPos(top));
    const Vec3 feet = View::WorldToScreenPos(anchor.node()->Position() - Vec3(0, below, 0));
    if (top.z <= 0 || feet.z <= 0) return _area;
    const Vec2 b(View::ScreenToHudPos(feet));
    const float halfWidth = glm::distance(a, b) * width * 0.5f;
    _area = Rect{glm::min(a, b) - Vec2(halfWidth, 0), glm::max(a, b) + Vec2(halfWidth, 0)};
    return _area;
}

}  // namespace Ostrevan::Ingame::UI
