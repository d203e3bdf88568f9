#include "battle/ui/hud/keep_clear.h"

#include "battle/view/hud/hud_space.h"

namespace Ostrevan::Ingame::UI {

std::optional<Rect> KeepClear::Area(const Vec3& point) const {
    const Vec3 top = View::WorldToScreenPos(point);
    const Vec3 feet = View::WorldToScreenPos(point - Vec3(0, below, 0));
    if (top.z <= 0 || feet.z <= 0) return std::nullopt;
    const Vec2 a(View::ScreenToHudPos(top));
    const Vec2 b(View::ScreenToHudPos(feet));
    const float halfWidth = glm::distance(a, b) * width * 0.5f;
    return Rect{glm::min(a, b) - Vec2(halfWidth, 0), glm::max(a, b) + Vec2(halfWidth, 0)};
}

}  // namespace Ostrevan::Ingame::UI
