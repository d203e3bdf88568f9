/*
 * Keeps the list of enabled figures that effects must give way to, and projects each onto the
 * screen as a rectangle. DrawList::Begin reads both for its eye.
 */
#include "engine/render/clear_of_effects.h"

#include "engine/scene/enabled_list.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
namespace {

EnabledList<ClearOfEffects> enabledFigures;

}  // namespace

const std::vector<ClearOfEffects*>& ClearOfEffects::All() {
    return enabledFigures.items();
}

std::optional<Rect> ClearOfEffects::AreaIn(const Mat4& worldToClip, const Vec3& right) const {
    const Vec3 feet = node()->Position();
    const Vec4 low = worldToClip * Vec4(feet, 1);
    const Vec4 high = worldToClip * Vec4(feet + kUp * height, 1);
    // With the defaults this point lies 1.8 * 0.7 * 0.5 = 0.63 metres beside the feet.
    const Vec4 side = worldToClip * Vec4(feet + right * (height * width * 0.5f), 1);
    // The divisions below need a positive w, so one point behind the eye drops the whole area.
    if (low.w <= 0 || high.w <= 0 || side.w <= 0) return std::nullopt;
    const Vec2 a = Vec2(low) / low.w, b = Vec2(high) / high.w;
    const Vec2 half(std::abs(side.x / side.w - a.x), 0);
    return Rect{glm::min(a, b) - half, glm::max(a, b) + half};
}

void ClearOfEffects::OnEnable() {
    enabledFigures.Add(this, _place);
}

void ClearOfEffects::OnDisable() {
    enabledFigures.Remove(_place);
}

}  // namespace Ostrevan::inline Engine
