#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, PointsRaysAndTheProjectionAgree) {
    Screen::SetSize(800, 400);
    Node* node = Node::Create("Camera");
    node->SetPosition({3, 20, -20});
    node->SetEulerAngles({40, 25, 0});
    node->SetLocalScale(Vec3(3));
    Camera* camera = node->AddComponent<Camera>();

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 point = node->Position() + node->Forward() * 30.0f + node->Right() * 2.0f + node->Up();
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        EXPECT_GT(pixel.x, 400);
        EXPECT_GT(pixel.y, 200) << "the origin is at the bottom left";
        EXPECT_NEAR(pixel.z, 30, 1e-3);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(pixel), point), 1e-3);

        const Ray ray = camera->ScreenPointToRay(pixel);
        EXPECT_LT(Distance(ray.GetPoint(Distance(ray.origin, point)), point), 1e-3);
        const Vec4 clip = camera->projection() * camera->worldToCamera() * Vec4(point, 1);
        EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.0f) * Vec2(400, 200), Vec2(pixel)), 0.01);
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
