#pragma once

#include <memory>
#include <vector>

#include "battle/view/alerts/alert_abstract.h"
#include "engine/math/math.h"

namespace Ostrevan::inline Engine {
class Mesh;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::View {

// A round ground warning: a fan of triangles about the node's forward axis, drawn by the mesh renderer beside it.
class AlertSector : public AlertAbstract {
public:
    float uvRadius = 0.469f;  // of the outline in the texture
    Handle<AlertSector> timeAlert;
    float _intervalDegree = 10;
    Vec2 _uvCenter{0.5f, 0.5f};

    OSV_FIELDS(uvRadius, Optional(timeAlert), scaleDown, _intervalDegree, _uvCenter)

    void MakeAlert(float degree, float radius, float duration) override;

private:
    AlertAbstract* GetTimeAlert() const override { return timeAlert; }
    Vec3 GetTimeAlertScale(float size) const override { return Vec3(size); }
    void BuildFan(float degree, float radius);

    std::shared_ptr<Mesh> _mesh;
    std::vector<Vec3> _vertices;
    std::vector<int> _triangles;
    std::vector<Vec2> _uvs;
};

}  // namespace Ostrevan::Ingame::View
