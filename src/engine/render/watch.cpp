#include "engine/render/watch.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Ostrevan::inline Engine {

namespace {

// How far past a view's edge a thing still counts as seen: what the camera and a running unit cover in a frame, and the
// reach of a blade's ribbon beyond its body.
constexpr float kMargin = 3;

}  // namespace

void Watch::AddView(const Mat4& worldToClip, int frame) {
    Views& views = World::Current().Service<Views>();
    if (frame != views.frame) views.planes.clear();
    views.frame = frame;
    const Mat4 rows = glm::transpose(worldToClip);
    auto& planes = views.planes.emplace_back();
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    // Each plane's distances are made true lengths, so that the margin is one in the world's units.
    for (Vec4& plane : planes) {
        const float length = Length(Vec3(plane));
        if (length > 0) plane /= length;
    }
}

bool Watch::Sees(const Vec3& center, float radius) {
    if (!_on) return false;
    const Views& views = World::Current().Service<Views>();
    if (views.frame != Time::FrameCount() - 1 || views.planes.empty()) return true;
    const float reach = radius + kMargin;
    return std::ranges::any_of(views.planes, [&](const auto& planes) {
        return std::ranges::all_of(planes,
                                   [&](const Vec4& plane) { return Dot(Vec3(plane), center) + plane.w >= -reach; });
    });
}

}  // namespace Ostrevan::inline Engine
