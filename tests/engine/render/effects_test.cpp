// What effects and figures do with no renderer present.
#include <array>

#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/watch.h"
#include "engine/render/weapon_trail.h"
#include "support/allocation_counter.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

// The node is off before a test body runs, so components can be added and set up first, and wake
// with their final values on SetActive(true).
class EffectsTest : public WorldTest {
protected:
    EffectsTest() { node->SetActive(false); }

    // Moves before running the frame, so a trail finds the node one unit further along in each
    // frame.
    void Glide(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            node->SetPosition(node->Position() + kRight);
            RunFrames();
        }
    }

    Node* node = Node::Create("Effect");
};

TEST_F(EffectsTest, ParticlesRunTheirCourseAndStartAgainWhenShown) {
    auto* particles = node->AddComponent<ParticleSystem>();
    particles->burst = 5;
    particles->rate = 10;
    particles->delay = 0.2f;
    particles->duration = 0.45f;
    particles->life = Vec2(1);
    // At 0.15 s the 0.2 s delay still holds everything back. By 1 s the burst of 5 and 5 more from
    // the rate make 10, and with a life of 1 s the first, born at 0.2 s, are still there. The
    // second round shows that switching on starts the whole course again, delay included.
    for (int showing = 0; showing < 2; ++showing) {
        node->SetActive(true);
        RunSeconds(0.15f);
        EXPECT_EQ(particles->particleCount(), 0);
        RunSeconds(0.85f);
        EXPECT_EQ(particles->particleCount(), 10);
        if (showing == 0) node->SetActive(false);
    }
    // Emission ended 0.65 s into this showing, so the last particle is gone by 1.65 s, within the
    // 2 s that have now run.
    RunSeconds(1);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(EffectsTest, TrailsFollowFadeAndAllocateNothingOnceShown) {
    auto* ribbon = node->AddComponent<TrailRenderer>();
    auto* blade = node->AddComponent<WeaponTrail>();
    auto* sparks = node->AddComponent<ParticleSystem>();
    sparks->loop = sparks->worldSpace = true;
    sparks->rate = 90;
    node->SetActive(true);
    // These frames let the effects set up what they need before allocations are counted.
    Glide(2);
    const int64_t allocations = AllocationCount();
    Glide(120);
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_NEAR(ribbon->positionCount(), ribbon->time / kFrame, 1.5);

    blade->StopSmoothly(0.5f);
    // At 60 frames a second, 20 frames are 0.33 s, still inside the fade of 0.5 s; 40 are 0.67 s,
    // past it.
    Glide(20);
    EXPECT_GT(blade->sampleCount(), 2);
    Glide(20);
    EXPECT_FALSE(blade->isActive());
    EXPECT_EQ(blade->sampleCount(), 0);

    node->SetActive(false);
    node->SetActive(true);
    Glide(1);
    EXPECT_EQ(ribbon->positionCount(), 1) << "a reused object must not drag a ribbon from where it last was";
    EXPECT_EQ(blade->sampleCount(), 1);
}

// While nothing draws, a blade between blows is passed over, and still fades out when told to.
TEST_F(EffectsTest, AnUndrawnTrailRestsAndStillFades) {
    auto* blade = node->AddComponent<WeaponTrail>();
    Watch::Set(false);
    node->SetActive(true);
    Glide(2);
    const bool empty = blade->isActive() && blade->sampleCount() == 0;
    blade->StopSmoothly(0.5f);
    Glide(40);
    const bool faded = !blade->isActive();
    // The switch is shared by the whole program, so it is turned back on before the results are
    // checked.
    Watch::Set(true);
    EXPECT_TRUE(empty);
    EXPECT_TRUE(faded);
}

TEST_F(EffectsTest, ATrailHoldsEachMeshOnceWhileItsFigureSwapsThem) {
    std::array<std::shared_ptr<Mesh>, 2> meshes;
    for (auto& mesh : meshes) {
        auto plan = std::make_shared<BodyPlan>();
        plan->bones = {{"root"}, {"hand", 0}};
        mesh = std::make_shared<Mesh>();
        mesh->plan = plan;
        mesh->joints = {kZero3, kRight};
    }
    auto* figure = node->AddComponent<SkinnedMeshRenderer>();
    figure->mesh = meshes[0];
    auto* blade = node->AddComponent<WeaponTrail>();
    blade->bone = "hand";
    node->SetActive(true);
    // Each mesh is put on the figure 50 times. A trail that kept one more reference at each swap
    // would end far above the limit of 3.
    for (int frame = 0; frame < 100; ++frame) {
        figure->mesh = meshes[frame % 2];
        Glide(1);
    }
    EXPECT_TRUE(blade->isActive());
    // One reference here, one in the figure or none, and one in the trail.
    for (const auto& mesh : meshes) EXPECT_LE(mesh.use_count(), 3);
}

TEST_F(EffectsTest, ABoneFollowsTheAnimatorThroughACrossFade) {
    auto plan = std::make_shared<BodyPlan>();
    plan->bones = {{"root"}, {"hand", 0}};
    plan->clips = {{"rise", std::vector<BonePose>(2 * (BodyPlan::kSteps + 1))},
                   {"rest", std::vector<BonePose>(2 * (BodyPlan::kSteps + 1))}};
    // The first kSteps + 1 poses belong to the root, which rises from 0 to 4. The hand has no
    // movement of its own and must be carried by its parent.
    for (int step = 0; step <= BodyPlan::kSteps; ++step)
        plan->clips[0].poses[step].offset.y = 4.0f * step / BodyPlan::kSteps;
    auto mesh = std::make_shared<Mesh>();
    mesh->plan = plan;
    mesh->joints = {kZero3, kRight};

    auto graph = std::make_shared<AnimGraph>();
    graph->states = {{.name = "Rise", .pose = "rise", .transitions = {{.to = "Rest", .exitTime = 0.5f, .fade = 0.5f}}},
                     {.name = "Rest", .pose = "rest"}};
    node->AddComponent<Animator>()->graph = graph;
    auto* figure = Node::Create("Figure", node)->AddComponent<SkinnedMeshRenderer>();
    figure->mesh = mesh;
    node->SetActive(true);

    // At 0.25 s the clip has risen to 1, and at 0.5 s to 2, where the fade begins. Halfway through
    // it, at 0.75 s, the rise's 3 and the rest's 0 mix to 1.5; at 1 s the rest alone is left.
    for (const float height : {1.0f, 2.0f, 1.5f, 0.0f}) {
        RunSeconds(0.25f);
        EXPECT_LT(Distance(Vec3(figure->BoneToLocal(1)[3]), Vec3(1, height, 0)), 0.01) << height;
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
