/*
 * Drives the camera manager on the fixture's rig and checks what reaches the scene: the rig's
 * position and yaw, the camera node's distance and pitch, and the saturation of the colour
 * correction. A test gives the manager a command, runs simulated time until the effect should be
 * partway or over, and then reads the nodes.
 */
#include "battle/view/null_battle_ui.h"
#include "battle/view/view_fixture.h"
#include "engine/services/preferences.h"

namespace Ostrevan::Ingame::View {

namespace {

class CameraTest : public ViewTest {
protected:
    float DistanceAfterReset() {
        cam->Reset();
        return Length(camera->node()->LocalPosition());
    }

    void Drag(float x, float y) {
        cam->StartChangeCamAngle();
        cam->ChangeCamAngle(x, y);
        RunSeconds(2);
    }
};

TEST_F(CameraTest, ClearingTheBlackOutStopsItForGood) {
    cam->BlackOut();
    RunSeconds(1);
    EXPECT_NEAR(color->saturation, 0.5f, 0.02f);
    // This second call lands while the first fade is at half. The 3 seconds after the clear
    // outlast a 2-second fade, so one left running would show.
    cam->BlackOut();
    cam->ClearBlackOut();
    RunSeconds(3);
    EXPECT_EQ(color->saturation, 1);

    cam->BlackOut();
    RunSeconds(2.1f);
    EXPECT_EQ(color->saturation, 0);
}

TEST_F(CameraTest, StoredDistanceIsUsedUnclampedUnlessItIsUnusable) {
    const std::pair<float, float> cases[] = {{120, 120}, {0, 65}, {-3, 65}, {NAN, 65}, {INFINITY, 65}};
    for (const auto& [stored, expected] : cases) {
        Preferences::SetFloat("CamDist", stored);
        EXPECT_NEAR(DistanceAfterReset(), expected, 0.01f) << stored;
    }
    // INFINITY is still stored from the last case, so the base is 65 and the scale of 10 adds 20.
    cam->SetCamDistScale(10);
    EXPECT_NEAR(DistanceAfterReset(), 85, 0.01f);
}

TEST_F(CameraTest, StaysWhereItsTargetsWereDestroyed) {
    Node* boss = Node::Create("Boss", root);
    boss->SetPosition({4, 0, 2});
    cam->SetDefaultTarget(Node::Create("Leader", root));
    cam->SetTempTarget(boss, 1, false);
    RunFrames();
    Destroy(root);
    RunSeconds(2);
    EXPECT_EQ(rig->Position(), Vec3(4, 0, 2));
}

TEST_F(CameraTest, InputIsBlockedWhileItGlides) {
    struct Ui : NullBattleUi {
        void InputOnOff(bool onOff, bool) override { input = onOff; }
        bool input = true;
    } ui;
    Node* boss = Node::Create("Boss", root);
    boss->SetPosition({50, 0, 0});
    cam->SetDefaultTarget(root);
    cam->SetTempTarget(boss, 1, true);
    // The boss is at x = 50, so 25 after a quarter second means the rig is caught halfway out.
    RunSeconds(0.25f);
    EXPECT_NEAR(rig->Position().x, 25, 0.1f);
    EXPECT_FALSE(ui.input);
    RunSeconds(1);
    EXPECT_FALSE(ui.input);
    RunSeconds(1);
    EXPECT_TRUE(ui.input);
    EXPECT_EQ(rig->Position(), kZero3);
}

TEST_F(CameraTest, DragsStepThroughThePresetsAndStopAtThePitchLimit) {
    shared->userCamLeftRightAngles = {0, 90, 180, 270};
    cam->SetDefaultTarget(root);
    // No drag has been started, so this must turn nothing. If it counted, the yaw would go to 90
    // and the next drag would end at 0, not -90.
    cam->ChangeCamAngle(1, 0);
    Drag(-1, 0);
    EXPECT_NEAR(DeltaAngle(rig->EulerAngles().y, -90), 0, 0.05f);
    Drag(1, 0);
    EXPECT_NEAR(DeltaAngle(rig->EulerAngles().y, 0), 0, 0.05f);
    Drag(0, -1);
    EXPECT_NEAR(camera->node()->EulerAngles().x, shared->camUpDownAngleMax, 0.05f);
}

TEST_F(CameraTest, ZoomStaysAndShakeDiesAway) {
    cam->SetDefaultTarget(root);
    const float restZ = camera->node()->LocalPosition().z;
    cam->Zoom(0.5f, -3, 0);
    cam->Shake(0.5f, 1, -1);
    RunSeconds(0.2f);
    EXPECT_NE(rig->Position(), kZero3);
    // From here new zooms are refused but the one in force stays, so z ends 3 below rest whatever
    // the 20 asks.
    cam->NoMoreZoom();
    cam->Zoom(0.1f, 20, 0);
    RunSeconds(1);
    EXPECT_EQ(rig->Position(), kZero3);
    EXPECT_NEAR(camera->node()->LocalPosition().z, restZ - 3, 0.01f);
}

}  // namespace

}  // namespace Ostrevan::Ingame::View
