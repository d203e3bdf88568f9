/*
 * Checks that the camera's ways between world, viewport and screen agree, in perspective and in
 * orthographic view. One test takes a known point to its pixel and back by point, by ray and by
 * matrix. The other sweeps a grid of points and compares the sign that each viewport side gives
 * with the place found by projecting the point. Both fix the screen at 800 by 400 first, since the
 * expected pixels and the aspect depend on it.
 */
#include "engine/render/camera.h"

#include <fmt/format.h>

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
    // The node's scale must not reach the view, or the depth of 30 expected below would change.
    node->SetLocalScale(Vec3(3));
    Camera* camera = node->AddComponent<Camera>();

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // Ahead, a little right and a little up, so the pixel must lie beyond the screen's centre
        // at (400, 200) on both axes.
        const Vec3 point = node->Position() + node->Forward() * 30.0f + node->Right() * 2.0f + node->Up();
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        EXPECT_GT(pixel.x, 400);
        EXPECT_GT(pixel.y, 200) << "the origin is at the bottom left";
        // z is the depth along the view, not the distance to the camera, which would be about
        // 30.08.
        EXPECT_NEAR(pixel.z, 30, 1e-3);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(pixel), point), 1e-3);

        const Ray ray = camera->ScreenPointToRay(pixel);
        // Going as far along the ray as the point is from its origin reaches the point only if the
        // direction has unit length and aims at it.
        EXPECT_LT(Distance(ray.GetPoint(Distance(ray.origin, point)), point), 1e-3);
        const Vec4 clip = camera->projection() * camera->worldToCamera() * Vec4(point, 1);
        // Dividing by w gives -1 to 1; adding 1 and multiplying by half the screen's size turns
        // that into pixels.
        EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.0f) * Vec2(400, 200), Vec2(pixel)), 0.01);
    }
}

TEST_F(CameraTest, ViewportSidesAgreeWithProjectedPoints) {
    Screen::SetSize(800, 400);
    Node* node = Node::Create("Camera");
    node->SetPosition({3, 20, -20});
    node->SetEulerAngles({40, 25, 0});
    Camera* camera = node->AddComponent<Camera>();
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Camera::Viewport viewport(*camera);
        const Camera::Viewport::Side right = viewport.RightOf(0.7f), above = viewport.Above(0.6f),
                                     below = viewport.Below(0.25f);
        for (int index = 0; index < 400; ++index) {
            // A grid of 20 by 20 from -0.2 to 1.2, so points outside the view are tried too, at
            // depths from 5 to 59. Index 47, for instance, is column 7, row 2, at depth 50.
            const Vec3 seen(static_cast<float>(index % 20) / 19 * 1.4f - 0.2f,
                            static_cast<float>(index / 20) / 19 * 1.4f - 0.2f,
                            5.0f + static_cast<float>(index % 7) * 9);
            const Vec3 point = camera->ViewportToWorldPoint(seen);
            const Vec3 back = viewport.Of(point);
            SCOPED_TRACE(
                fmt::format("{} at {:.3f} {:.3f}", orthographic ? "orthographic" : "perspective", back.x, back.y));
            // This close to the edge, rounding may put the point on either side, so the sign is
            // not compared.
            if (std::abs(back.x - 0.7f) > 1e-3f) {
                EXPECT_EQ(right.Of(point) >= 0, back.x >= 0.7f);
            }
            if (std::abs(back.y - 0.6f) > 1e-3f) {
                EXPECT_EQ(above.Of(point) >= 0, back.y >= 0.6f);
            }
            if (std::abs(back.y - 0.25f) > 1e-3f) {
                // Of is not negative on the side that is named, so here the comparison with y
                // turns round.
                EXPECT_EQ(below.Of(point) >= 0, back.y <= 0.25f);
            }
        }
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
