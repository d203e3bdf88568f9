#include "engine/render/trail_renderer.h"

#include "engine/render/watch.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr std::size_t kMostPoints = 64;
constexpr float kSpacing = 0.15f;

}  // namespace

TrailRenderer::TrailRenderer() {
    material.shading = Material::Shading::Glow;
}

void TrailRenderer::OnCreate() {
    _points.reserve(kMostPoints);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    // Out of sight the way is not kept, so that the trail starts afresh where it comes back into view.
    if (!Watch::IsOn() || !Watch::Sees(node()->Position(), width)) return Clear();
    for (Point& point : _points) point.age += Time::DeltaTime();
    std::erase_if(_points, [&](const Point& point) { return point.age >= time; });

    // The newest point rides on the node until it is far enough from the one before to be left behind.
    const std::size_t count = _points.size();
    if (count >= 2 && Distance(_points[count - 1].position, _points[count - 2].position) < kSpacing) _points.pop_back();
    if (_points.size() == kMostPoints) _points.erase(_points.begin());
    _points.push_back({node()->Position(), 0});
}

void TrailRenderer::Submit(DrawList& list) {
    if (_points.size() < 2 || !list.Sees(*node())) return;
    Bounds bounds{_points[0].position, _points[0].position};
    for (const Point& point : _points) bounds.Include(point.position);
    if (!list.Sees(Bounds{bounds.min - width, bounds.max + width})) return;

    list.BeginEffect(material, {sortingOrder, _points.back().position});
    const bool yields = material.yields && list.HasClearAreas();
    const Vec3 forward = list.eye().rotation * kForward;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Vec3 heading =
            _points[std::min(i + 1, _points.size() - 1)].position - _points[i > 0 ? i - 1 : 0].position;
        const float share = _points[i].age / time;
        const Vec3 side = Normalized(Cross(heading, forward)) * (width / 2 * (1 - share));
        Color color = SampleRamp<Color>(colors, share, Color().WithAlpha(1 - share));
        // A trail that yields fades rung by rung where it crosses a figure kept clear, as a sprite does: the streak
        // of an orb that flies into the leader does not wash him out.
        if (yields) color.a *= list.Yielding(_points[i].position, width / 2);
        list.AddRung(_points[i].position - side, _points[i].position + side, share, color);
    }
}

}  // namespace Ostrevan::inline Engine
