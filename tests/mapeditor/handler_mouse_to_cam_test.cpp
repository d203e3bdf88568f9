/*
 * Checks the mouse-driven camera, which zooms with the wheel and orbits its parent on a right
 * drag. Most tests hand a made-up mouse state straight to Apply; the last one feeds platform input
 * and runs frames, so that the component reads the mouse itself. MakeCam builds the camera, with
 * or without a parent rig, and the results are read from its field of view, its position and the
 * wheel's claim in CameraZoom.
 */
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "mapeditor/camera/camera_zoom.h"
#include "mapeditor/handler/use_map_mouse_to_cam.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

using Mouse = UseMapMouseToCam::MouseState;

class UseMapMouseToCamTest : public Testing::WorldTest {
protected:
    UseMapMouseToCam* MakeCam(Node* parent) {
        Node* node = Node::Create("Camera", parent);
        node->SetPosition({0, 10, -10});
        node->LookAt({0, 0, 0});
        // The camera is added before the mouse component, which claims the wheel for it as soon as
        // it is added, before any frame has run.
        camera = node->AddComponent<Camera>();
        return node->AddComponent<UseMapMouseToCam>();
    }

    Camera* camera = nullptr;
};

TEST_F(UseMapMouseToCamTest, TheWheelZoomsEvenWithoutAParent) {
    UseMapMouseToCam* mouse = MakeCam(nullptr);
    const float fov = camera->fieldOfView;
    const Vec3 pos = camera->node()->Position();
    // One state carries both a scroll and a right drag: the zoom must work, while the drag has no
    // parent to orbit.
    mouse->Apply({.scroll = 1, .rightHeld = true, .motion = {5, 0}});
    EXPECT_FLOAT_EQ(camera->fieldOfView, fov - mouse->_zoomSpeed);
    EXPECT_EQ(camera->node()->Position(), pos);  // no parent: no orbit

    // A scroll of 100 either way goes far past the range, so the field of view must stop at its
    // limits.
    mouse->Apply({.scroll = 100});
    EXPECT_FLOAT_EQ(camera->fieldOfView, UseMapMouseToCam::MinFieldOfView);
    mouse->Apply({.scroll = -100});
    EXPECT_FLOAT_EQ(camera->fieldOfView, UseMapMouseToCam::MaxFieldOfView);
}

// The view's pinch zoom leaves the wheel to an enabled mouse camera, and takes it back when that is switched off.
TEST_F(UseMapMouseToCamTest, TheWheelIsTheMouseCamerasWhileItIsEnabled) {
    UseMapMouseToCam* mouse = MakeCam(nullptr);
    EXPECT_TRUE(CameraZoom::IsWheelTaken(camera));
    mouse->SetEnabled(false);
    EXPECT_FALSE(CameraZoom::IsWheelTaken(camera));
}

TEST_F(UseMapMouseToCamTest, ARightDragOrbitsTheParentAndBothButtonsLookDown) {
    Node* rig = Node::Create("Rig");
    // The rig stands off the world's origin, so an orbit round the origin instead of the parent
    // would change the measured radius.
    rig->SetPosition({3, 0, 4});
    UseMapMouseToCam* mouse = MakeCam(rig);
    const Vec3 pivot(3, 0, 4);
    const float radius = Distance(camera->node()->Position(), pivot);

    mouse->Apply({.motion = {4, 0}});  // no right button: nothing
    mouse->Apply({.rightHeld = true, .motion = {4, 2}});
    EXPECT_NEAR(Distance(camera->node()->Position(), pivot), radius, 1e-3f);

    // Both buttons together put the camera straight above the rig, with the rig's x and z, and
    // looking down: its forward matches (0, -1, 0), so the dot product is 1.
    mouse->Apply({.leftHeld = true, .rightHeld = true});
    const Vec3 top = camera->node()->Position();
    EXPECT_FLOAT_EQ(top.x, 3);
    EXPECT_FLOAT_EQ(top.z, 4);
    EXPECT_NEAR(Dot(camera->node()->Forward(), Vec3(0, -1, 0)), 1, 1e-4f);
}

// The platform's own right button and mouse motion reach the component; the left button alone moves nothing.
TEST_F(UseMapMouseToCamTest, TheRightButtonHeldByTheMouseOrbitsUntilLetGo) {
    Node* rig = Node::Create("Rig");
    MakeCam(rig);
    const Vec3 start = camera->node()->Position();
    // The order is fixed: the event is fed first, BeginFrame turns it into this frame's input, and
    // only then does the component's update see it.
    const auto frameAfter = [&](auto feed) {
        feed();
        Input::BeginFrame();
        RunFrames(1);
        return camera->node()->Position();
    };

    // This sets the pointer's starting place; the move to 140 is then a drag without a button.
    Input::PointerMove({100, 100});
    EXPECT_EQ(frameAfter([] { Input::PointerMove({140, 100}); }), start);
    EXPECT_FALSE(Input::GetRightButton());

    const Vec3 turned = frameAfter([] {
        Input::RightButton(true);
        Input::PointerMove({180, 100});
    });
    EXPECT_TRUE(Input::GetRightButton());
    // The pointer went from 140 to 180 within this frame.
    EXPECT_EQ(Input::pointerDelta(), Vec2(40, 0));
    EXPECT_GT(Distance(turned, start), 0.5f);

    // A press and release between two frames is held for one frame and let go in the next.
    frameAfter([] { Input::RightButton(false); });
    EXPECT_FALSE(Input::GetRightButton());
    frameAfter([] {
        Input::RightButton(true);
        Input::RightButton(false);
    });
    EXPECT_TRUE(Input::GetRightButton());
    const Vec3 resting = frameAfter([] { Input::PointerMove({220, 100}); });
    EXPECT_FALSE(Input::GetRightButton());
    EXPECT_EQ(resting, camera->node()->Position());
    // Input is shared by all tests, so the pointer and button state is cleared for the next one.
    Input::Reset();
}

}  // namespace

}  // namespace Ostrevan::Ingame::UseMap
