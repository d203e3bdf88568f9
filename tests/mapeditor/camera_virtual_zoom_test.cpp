#include "battle/setup/records/shared_system_data.h"
#include "engine/platform/screen.h"
#include "mapeditor/camera/camera_zoom.h"
#include "mapeditor/camera/screen_bounds.h"
#include "mapeditor/camera/world_bounds.h"
#include "mapeditor/camera/zoom_dist.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

// The mouse's stand-in for a pinch, over a board seen from a camera on a rig, with the zoom handed to a callback.
class VirtualZoomTest : public Testing::WorldTest {
protected:
    VirtualZoomTest() {
        Screen::SetSize(1920, 1080);
        Input::Reset();
        Node::Create("Shared")->AddComponent<Setting::SharedSystemData>();
        stage = Node::Create("Stage");
        camera = Node::Create("Camera", Node::Create("Rig", stage))->AddComponent<Camera>();
        camera->isMain = true;
        camera->node()->SetLocalEuler({60, 0, 0});
        camera->node()->SetPosition(camera->node()->Forward() * -50.0f);
        zoomDist.SetRange(5, 500);
        bounds.SetBoardBounds({{-100, -100}, {100, 100}});
        zoom.SetWorldBounds(&bounds);
    }
    ~VirtualZoomTest() override { Input::Reset(); }

    // One frame with the pointer at `pixel` and the pinch key held or not.
    void Frame(Vec2 pixel, bool keyHeld) {
        Input::PointerMove(pixel);
        keyHeld ? Input::KeyDown(VirtualCameraZoom::PinchToZoomKey) : Input::KeyUp(VirtualCameraZoom::PinchToZoomKey);
        Input::BeginFrame();
        bounds.SetBad();
        zoom.UpdateByPinch();
    }
    Node* Finger() const { return stage->Find("Virtual Finger"); }

    Node* stage = nullptr;
    Camera* camera = nullptr;
    std::vector<float> scales;
    CameraPhy phy{nullptr, [this](float scale) { scales.push_back(scale); }};
    ZoomDist zoomDist{nullptr};
    ScreenBounds screenBounds{nullptr};
    WorldBounds bounds{phy, screenBounds, zoomDist};
    VirtualCameraZoom zoom{phy};
};

TEST_F(VirtualZoomTest, TheMarkedFingerMirrorsThePointerWhileTheKeyIsHeld) {
    Frame({960, 540}, false);
    EXPECT_EQ(Finger(), nullptr) << "no marker before the first pinch";
    EXPECT_TRUE(scales.empty());

    Frame({960, 540}, true);  // The marker stands where the last pinch left it: at first the corner.
    Frame({1060, 640}, true);
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_LT(scales[0], 1) << "the pointer moved away from the marker: the fingers spread";
    ASSERT_NE(Finger(), nullptr);
    EXPECT_EQ(Finger()->LocalScale(), Vec3(0.1f));
    const float depth = camera->nearClip + 1;
    EXPECT_LT(Distance(Finger()->Position(), camera->ScreenToWorldPoint({-100, -100, depth})), 1e-3f);

    Frame({500, 300}, false);  // The pinch ends: the marker moves to the pointer and stays there.
    Frame({900, 900}, false);
    EXPECT_EQ(scales.size(), 1u);
    EXPECT_LT(Distance(Finger()->Position(), camera->ScreenToWorldPoint({500, 300, depth})), 1e-3f);

    Frame({700, 300}, true);
    Frame({690, 300}, true);  // Towards the marker: the fingers close.
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_GT(scales[1], 1);
}

TEST_F(VirtualZoomTest, TheMarkerGoesWithItsZoom) {
    {
        VirtualCameraZoom own(phy);
        own.SetWorldBounds(&bounds);
        Input::PointerMove({300, 300});
        Input::KeyDown(VirtualCameraZoom::PinchToZoomKey);
        Input::BeginFrame();
        own.UpdateByPinch();
        Input::KeyUp(VirtualCameraZoom::PinchToZoomKey);
        Input::BeginFrame();
        own.UpdateByPinch();
        ASSERT_NE(Finger(), nullptr);
    }
    RunFrames();
    EXPECT_EQ(Finger(), nullptr);
}

// The wheel stands for a pinch, unless a mouse camera has taken it for a zoom of its own.
TEST_F(VirtualZoomTest, TheWheelPinchesUnlessAMouseCameraTookIt) {
    CameraZoom touch{phy};
    touch.SetWorldBounds(&bounds);
    const auto wheelFrame = [&] {
        Input::Wheel(1);
        Input::BeginFrame();
        bounds.SetBad();
        touch.UpdateByPinch();
    };
    wheelFrame();
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_LT(scales[0], 1) << "away from the player brings the camera closer";

    CameraZoom::SetWheelTaken(camera, true);
    wheelFrame();
    CameraZoom::SetWheelTaken(camera, false);
    EXPECT_EQ(scales.size(), 1u);
    wheelFrame();
    EXPECT_EQ(scales.size(), 2u);
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
