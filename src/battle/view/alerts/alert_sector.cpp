/*
 * Builds a flat fan mesh for the given angle and radius, hands it to the renderer and then shapes
 * the inner copy.
 */
#include "battle/view/alerts/alert_sector.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::View {

void AlertSector::MakeAlert(float degree, float radius, float duration) {
    // The radius goes into the vertices, so a scale left by earlier progress must not shrink them
    // again.
    node()->SetLocalScale(kOne3);
    degree = Clamp(degree, -360.0f, 360.0f);
    BuildFan(degree, radius);

    if (!_mesh) {
        _mesh = std::make_shared<Mesh>();
        _mesh->name = "CircularSectorMesh";
    }
    _mesh->SetGeometry(_vertices, _triangles, _uvs);
    if (auto* renderer = node()->GetComponent<MeshRenderer>()) renderer->mesh = _mesh;
    MakeTimeAlert(degree, radius, duration);
}

void AlertSector::BuildFan(float degree, float radius) {
    _vertices.assign(1, kZero3);
    _uvs.assign(1, _uvCenter);
    _triangles.clear();

    const float interval = std::abs(_intervalDegree);
    // Rounded up so that the fan reaches its full angle: 45 degrees at an interval of 10 gives 5
    // segments, the last one cut to 5 degrees by the min below. An interval of 0 gives no
    // triangles.
    const int count = interval > 0 ? CeilToInt(std::abs(degree) / interval) : 0;
    // Centres the fan on +z: 45 degrees runs from 67.5 to 112.5, and -45 runs the same arc
    // backwards.
    const float start = 90 - degree / 2;  // from +x toward +z
    const float uvScale = radius > 0 ? uvRadius : -uvRadius;
    for (int segment = 0; segment < count; ++segment) {
        for (int edge : {segment, segment + 1}) {
            const float angle = (start + Sign(degree) * std::min(interval * edge, std::abs(degree))) * kDegToRad;
            const Vec2 direction{std::cos(angle), std::sin(angle)};
            _vertices.emplace_back(direction.x * radius, 0, direction.y * radius);
            _uvs.push_back(_uvCenter + uvScale * direction);
        }
        // Wound to face up whichever way the fan runs.
        const int first = 2 * segment + 1;
        _triangles.insert(_triangles.end(), {0, degree > 0 ? first + 1 : first, degree > 0 ? first : first + 1});
    }
}

}  // namespace Ostrevan::Ingame::View
