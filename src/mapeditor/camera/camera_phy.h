#pragma once

#include <functional>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::UseMap {

// Moves the scene's main camera: panning shifts the move node, turning turns the camera's parent, and zooming slides
// the camera along its line of sight.
class CameraPhy {
public:
    using FloatCallback = std::function<void(float)>;

    static constexpr float AngleToler = 0.1f;

    // Without a move node the camera's parent is panned. With the callback, zooming is left to it.
    CameraPhy(Node* moveTr, FloatCallback setCamDistScale);

    Camera* GetCamera();
    bool HasDistCallback() const { return static_cast<bool>(_setCamDistScale); }

    void Move(const Vec3& delta);
    // The callback is told the camera's new distance.
    void ZoomByScale(float distScale, const FloatCallback& callback);
    void ZoomByDist(float dist);
    // Starts one step of turning, unless one is running.
    void Rotate();
    void UpdatePhy();

private:
    void Init();
    std::optional<Vec3> GetLookAtPoint() const;
    void UpdateAngle();
    void Get360Angles();
    static bool TryGetNextAngle(float target, float mid, float smoothTime, float& angle, float& speed);

    Handle<Camera> _cam;
    Handle<Node> _camParentTr;
    Handle<Node> _moveTr;
    FloatCallback _setCamDistScale;
    bool _onRotateY = false;
    float _yAngle = 0;
    float _yAngleEnd = 0;
    float _yAngleMid = 0;
    float _yAngleSpeed = 0;
};

}  // namespace Ostrevan::Ingame::UseMap
