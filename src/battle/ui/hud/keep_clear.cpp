/*
 * Works out the rectangle that an enabled figure covers on the HUD, and how faint an item crossing
 * it must draw. ItemFading walks the list that OnEnable and OnDisable maintain and asks
 * FigureArea, which takes Area under a bar's anchor or BodyArea on a unit without a bar. These two
 * share one cached result, so `_frameCount`, `_measured` and `_area` must change together.
 */
#include "battle/ui/hud/keep_clear.h"

#include <algorithm>

#include "battle/setup/records/unit_view_data.h"
#include "battle/ui/hud/head_hp_bar.h"
#include "battle/view/hud/anchor_3d_to_2d.h"
#include "battle/view/hud/hud_space.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"

namespace Ostrevan::Ingame::UI {
namespace {

EnabledList<KeepClear> enabledFigures;

}  // namespace

const std::vector<KeepClear*>& KeepClear::All() {
    return enabledFigures.items();
}

float KeepClear::ItemFading(const Rect& bounds, const Node* own) {
    float kept = 1;
    for (const KeepClear* keep : All()) {
        if (keep->node() == own) continue;
        const std::optional<Rect> area = keep->FigureArea();
        // Rectangles that merely touch at an edge do not cross.
        if (!area || bounds.min.x >= area->max.x || bounds.max.x <= area->min.x || bounds.min.y >= area->max.y ||
            bounds.max.y <= area->min.y)
            continue;
        // Crossing figures of 0.3 and 0.5 gives 0.3, not their product.
        kept = std::min(kept, keep->faintItems);
    }
    return kept;
}

void KeepClear::OnEnable() {
    enabledFigures.Add(this, _place);
}

void KeepClear::OnDisable() {
    enabledFigures.Remove(_place);
}

std::optional<Rect> KeepClear::Area(View::Anchor3dTo2d& anchor) const {
    // The anchor is part of the key, since another one in the same frame needs its own measure; a
    // null `_measured` marks a result of BodyArea.
    if (_frameCount == Time::FrameCount() && _measured == &anchor) return _area;
    _frameCount = Time::FrameCount();
    _measured = &anchor;
    _area = std::nullopt;
    Vec3 top;
    const Vec2 a(anchor.Get2dPos(top));
    const Vec3 feet = View::WorldToScreenPos(anchor.node()->Position() - Vec3(0, below, 0));
    // With either end behind the camera `_area` stays empty, and that answer too is kept for the
    // frame.
    if (top.z <= 0 || feet.z <= 0) return _area;
    const Vec2 b(View::ScreenToHudPos(feet));
    // A figure 200 units tall on the HUD, at a width of 0.55, reaches 55 units to each side.
    const float halfWidth = glm::distance(a, b) * width * 0.5f;
    _area = Rect{glm::min(a, b) - Vec2(halfWidth, 0), glm::max(a, b) + Vec2(halfWidth, 0)};
    return _area;
}

std::optional<Rect> KeepClear::BodyArea() const {
    if (_frameCount == Time::FrameCount() && !_measured) return _area;
    _frameCount = Time::FrameCount();
    _measured = nullptr;
    _area = std::nullopt;
    const Vec3 feet = View::WorldToScreenPos(node()->Position());
    const auto* data = node()->GetComponent<Setting::UnitViewData>();
    // A positive `height` comes before the unit's own; without unit data it is used even at 0.
    const float tall = height > 0 || !data ? height : data->unitData.bodyHeight;
    const Vec3 top = View::WorldToScreenPos(node()->Position() + Vec3(0, tall, 0));
    if (top.z <= 0 || feet.z <= 0) return _area;
    const Vec2 a(View::ScreenToHudPos(top)), b(View::ScreenToHudPos(feet));
    const float halfWidth = glm::distance(a, b) * width * 0.5f;
    _area = Rect{glm::min(a, b) - Vec2(halfWidth, 0), glm::max(a, b) + Vec2(halfWidth, 0)};
    return _area;
}

std::optional<Rect> KeepClear::FigureArea() const {
    const HeadHpBar* bar = node()->GetComponent<HeadHpBar>();
    if (!bar) return BodyArea();
    // A hidden bar means no figure at all, not a fall back to the body.
    if (!bar->node()->IsActiveInTree() || !bar->anchor()) return std::nullopt;
    return Area(*bar->anchor());
}

std::optional<Rect> KeepClear::MarkArea() const {
    if (_markFrame == Time::FrameCount()) return _mark;
    _markFrame = Time::FrameCount();
    const HeadHpBar* bar = node()->GetComponent<HeadHpBar>();
    _mark = bar && bar->node()->IsActiveInTree() ? RelativeBounds(nullptr, *bar->node()) : std::nullopt;
    return _mark;
}

const Node* KeepClear::Owner() const {
    const HeadHpBar* bar = node()->GetComponent<HeadHpBar>();
    if (!bar) return node();
    return bar->anchor() ? bar->anchor()->node() : nullptr;
}

}  // namespace Ostrevan::Ingame::UI
