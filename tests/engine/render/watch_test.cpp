#include "engine/render/watch.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using WatchTest = WorldTest;

// The frame after a drawn one leaves out what no camera saw, by a margin; any other frame leaves out nothing, and a run
// that draws nothing leaves out everything.
TEST_F(WatchTest, LeavesOutOnlyWhatTheLastFrameDidNotShow) {
    Screen::SetSize(800, 400);
    Node* node = Node::Create("Camera");
    node->SetPosition({0, 10, -20});
    node->SetEulerAngles({30, 0, 0});
    Camera* camera = node->AddComponent<Camera>();
    const Vec3 inFront = node->Position() + node->Forward() * 20.0f;
    const Vec3 behind = node->Position() - node->Forward() * 20.0f;
    const Vec3 farAside = inFront + node->Right() * 200.0f;

    Watch::AddView(camera->projection() * camera->worldToCamera(), Time::FrameCount());
    RunFrames();
    EXPECT_TRUE(Watch::Sees(inFront, 0.5f));
    EXPECT_FALSE(Watch::Sees(behind, 0.5f));
    EXPECT_FALSE(Watch::Sees(farAside, 0.5f));
    EXPECT_TRUE(Watch::Sees(farAside, 200)) << "a wide enough ball reaches into the view";

    RunFrames();
    EXPECT_TRUE(Watch::Sees(behind, 0.5f)) << "views of an older frame tell nothing";

    Watch::Set(false);
    EXPECT_FALSE(Watch::Sees(inFront, 0.5f));
    Watch::Set(true);
}

}  // namespace
}  // namespace Ostrevan::Testing
