#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Engine {
class Camera;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::UseMap {

// A desktop's mouse on the editor's camera: the wheel zooms, a right drag orbits the point below the camera's parent,
// and both buttons together look straight down. While it is enabled the wheel is its alone, so that the view's pinch
// zoom does not take it too, and the field of view stays within a lens's range.
class UseMapMouseToCam : public Component {
public:
    // What the mouse did this frame.
    struct MouseState {
        float scroll = 0;
        bool leftHeld = false;
        bool rightHeld = false;
        Vec2 motion{0};
    };

    Handle<Camera> _cam;
    static constexpr float MinFieldOfView = 5;
    static constexpr float MaxFieldOfView = 90;

    float _zoomSpeed = 10;
    float _rotateSpeed = 5;

    OSV_FIELDS(Optional(_cam), _zoomSpeed, _rotateSpeed)

    void Apply(const MouseState& mouse);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    static MouseState ReadMouse();

    float _camDist = 0;
};

}  // namespace Ostrevan::Ingame::UseMap
