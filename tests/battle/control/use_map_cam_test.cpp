/*
 * Checks how the map editor's camera answers drags, pinches, turns and dragged objects. Results
 * are read as points on the ground under given pixels, which ties the view to the board without
 * looking into the camera's own state. Bounds are refreshed before a drag, a pinch or a scroll,
 * and a move needs a board set first.
 */
#include "mapeditor/camera/use_map_cam.h"
#include "battle/setup/records/shared_system_data.h"
#include "engine/platform/screen.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

class UseMapCamTest : public Testing::WorldTest {
protected:
    UseMapCamTest() {
        Screen::SetSize(1920, 1080);
        Input::Reset();
        Node::Create("Shared")->AddComponent<Setting::SharedSystemData>();
        camera = Node::Create("Camera", Node::Create("Rig"))->AddComponent<Camera>();
        camera->isMain = true;
        camera->node()->SetLocalEuler({60, 0, 0});
        // Backs the camera off along its own line of sight, so that it looks at the origin from a
        // distance of 50.
        camera->node()->SetPosition(camera->node()->Forward() * -50.0f);
    }
    ~UseMapCamTest() override { Input::Reset(); }

    Vec3 Ground(Vec2 pixel) const { return RayHit::GetHitOnGround(camera->ScreenPointToRay(pixel)); }
    float CamDist() const { return Distance(camera->node()->Position(), Ground(kMiddle)); }

    // The call with a true last argument takes hold of the ground at `from`; the calls with false
    // continue that same drag.
    void Drag(Vec2 from, Vec2 to) {
        cam.UpdateBounds();
        cam.MoveByFinger(true, true, from, true);
        cam.MoveByFinger(true, true, from, false);
        cam.MoveByFinger(true, true, to, false);
    }

    static void Pinch(UseMapCam& by, float fromGap, float toGap) {
        Input::Reset();
        Input::FingerDown(0, {100, 500});
        Input::FingerDown(1, {100 + fromGap, 500});
        // Makes the first gap the previous frame's, so that the zoom has two gaps to compare.
        Input::BeginFrame();
        Input::FingerMove(1, {100 + toGap, 500});
        Input::BeginFrame();
        by.UpdateBounds();
        by.UpdateZoomByPinch();
    }

    static constexpr Vec2 kMiddle{960, 540};
    Camera* camera;
    // Initialised before the constructor body creates the camera, so it cannot be given one here.
    UseMapCam cam{nullptr, nullptr, nullptr};
};

TEST_F(UseMapCamTest, TheGroundFollowsTheFingerUpToTheBoardsEdge) {
    Drag(kMiddle, {600, 400});
    EXPECT_NEAR(Length(Ground(kMiddle)), 0, 1e-3f) << "There is no board yet";

    cam.SetBoardBounds(-100, 100, 0, 0, -100, 100);
    const Vec3 grabbed = Ground({900, 500});
    Drag({900, 500}, {600, 700});
    EXPECT_NEAR(Distance(Ground({600, 700}), grabbed), 0, 1e-2f);

    cam.SetBoardBounds(-100, 100, 0, 0, -2, 2);
    for (int i = 0; i < 10; ++i) Drag({1800, 600}, {100, 400});
    // The board's edge at x = 100 stops at 90% of the screen's width, leaving a margin beside it.
    EXPECT_NEAR(Ground({0.9f * 1920, 540}).x, 100, 1e-2f);
    EXPECT_NEAR(Ground(kMiddle).z, 0, 1e-2f) << "A board narrower than the screen stays centred";
}

TEST_F(UseMapCamTest, APinchZoomsWithinTheRangeOrIsHandedOn) {
    cam.SetBoardBounds(-100, 100, 0, 0, -100, 100);
    Pinch(cam, 200, 400);
    // The gap doubles, so the distance halves: 50 * 200 / 400 = 25.
    EXPECT_NEAR(CamDist(), 25, 1e-2f);
    Pinch(cam, 100, 1000);
    // The pinch asks for 25 * 0.1 = 2.5, but the zoom stops where a tenth of the screen's width
    // spans 2 units.
    EXPECT_NEAR(2 * Distance(Ground(kMiddle), Ground({0.55f * 1920, 540})), 2, 1e-2f);

    float scale = 0;
    UseMapCam delegated(nullptr, Node::Create("LookAt"), [&](float value) { scale = value; });
    delegated.SetBoardBounds(-100, 100, 0, 0, -100, 100);
    const float before = CamDist();
    Pinch(delegated, 100, 1000);
    // With a callback the ratio 100 / 1000 is passed on and the camera stays put.
    EXPECT_FLOAT_EQ(scale, 0.1f);
    EXPECT_EQ(CamDist(), before);
}

TEST_F(UseMapCamTest, TurnsInWholeStepsAboutTheMiddleOfTheView) {
    // Nine steps of 45 degrees make 405, which takes the yaw past a full turn.
    for (int step = 1; step <= 9; ++step) {
        cam.Rotate();
        for (int frame = 0; frame < 120; ++frame) {
            // A call during a running turn must not add a second step.
            if (frame == 3) cam.Rotate();
            RunFrames();
            cam.UpdateCam();
        }
        EXPECT_NEAR(DeltaAngle(YawOf(camera->node()->Forward()), -45.0f * step), 0, 0.05f);
    }
    EXPECT_NEAR(Length(Ground(kMiddle)), 0, 1e-2f);
}

TEST_F(UseMapCamTest, ScrollsAfterADraggedObject) {
    cam.SetBoardBounds(-500, 500, 0, 0, -500, 500);
    const auto follow = [&](Vec3 center, Vec3 extents, bool canCamDown) {
        const Vec3 before = Ground(kMiddle);
        RunFrames();
        cam.UpdateBounds();
        cam.MoveByObj(center, extents, canCamDown);
        return Ground(kMiddle) - before;
    };
    EXPECT_NEAR(Length(follow(kZero3, {200, 1, 1}, true)), 0, 1e-3f) << "Wider than the screen";
    // The point lies 50 pixels below the screen. The view follows it there only when canCamDown is
    // true, as the next check shows.
    EXPECT_NEAR(Length(follow(Ground({960, -50}), kOne3, false)), 0, 1e-3f) << "Still on the button bar";
    EXPECT_LT(follow(Ground({960, -50}), kOne3, true).z, -0.1f);
    EXPECT_GT(follow(Ground({2100, 540}), kOne3, false).x, 0.1f);
}

}  // namespace

}  // namespace Ostrevan::Ingame::UseMap
