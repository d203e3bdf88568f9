/*
 * Checks four components that change what is seen: a camera shake, a tooltip, a node shown on
 * behalf of several holders, and a combiner that draws many figures through one renderer. Each
 * test builds its nodes in an empty world, calls the component directly and reads positions,
 * active flags or renderers back, running frames where the effect needs them.
 */
#include "core/shake.h"
#include "core/shared_obj_on_off_ctrl.h"
#include "core/skinned_mesh_combiner.h"
#include "core/tooltip.h"
#include "engine/base/field_types.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/widget.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using Presentation = WorldTest;

TEST_F(Presentation, AShakeStaysInReachAndComesHome) {
    const Vec3 home(1, 2, 3);
    Node* node = Node::Create("Camera");
    node->SetPosition(home);
    Shake* shake = node->AddComponent<Shake>();
    // Without EnableShake this request has no effect, and the node stays where it is.
    shake->StartShake(1, 2);
    EXPECT_EQ(node->Position(), home);

    shake->EnableShake();
    shake->StartShake(1, 2);
    RunFrames(5);
    // Starts again while the node is displaced. Home must remain the place from before the first
    // shake, or the node would settle off its mark.
    shake->StartShake(1, 2);
    float farthest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        farthest = std::max(farthest, std::abs(node->Position().x - home.x));
        RunFrames();
    }
    // The widest swing sampled must lie between 1.5 and 2, so it comes close to the 2 asked for
    // without passing it.
    EXPECT_NEAR(farthest, 1.75f, 0.25f);
    EXPECT_EQ(node->Position(), home);
}

TEST_F(Presentation, ATooltipPlacesItsContentsFromWhereTheyWereAuthored) {
    Tooltip* tooltip = Node::Create("Tooltip")->AddComponent<Tooltip>();
    tooltip->widgetsRoot = Node::Create("Contents", tooltip->node());
    tooltip->widgetsRoot->SetLocalPosition({-30, 5, 0});
    tooltip->backgroundWidget = tooltip->widgetsRoot->AddComponent<Widget>();
    tooltip->backgroundWidget->SetSize({200, 100});

    tooltip->SetPos({}, true, true, true, 2);
    // The height is the authored 5, plus the background's 100, plus the gap of 2.
    EXPECT_EQ(tooltip->widgetsRoot->Position(), Vec3(-30, 107, 0));
    tooltip->SetPos({1000, 0, 0}, false);
    // Now the authored offset of -30 is mirrored to the other side, 1000 + 30, and the height is
    // back at 5. Working from the previous position would have carried the 107 along.
    EXPECT_EQ(tooltip->widgetsRoot->Position(), Vec3(1030, 5, 0));
    tooltip->Toggle();
    EXPECT_FALSE(tooltip->node()->IsActive());
}

TEST_F(Presentation, ASharedNodeShowsUntilItsLastHolderLetsGo) {
    auto* shared = Node::Create("Ring")->AddComponent<SharedObjOnOffCtrl>();
    int a = 0, b = 0;
    shared->Show(true, &a);
    shared->Show(true, &b);
    shared->Show(false, &a);
    // Holders are told apart by address, so letting go twice counts once. A plain counter would
    // reach zero here and hide the node while b still holds it.
    shared->Show(false, &a);
    EXPECT_TRUE(shared->node()->IsActive());
    shared->Show(false, &b);
    EXPECT_FALSE(shared->node()->IsActive());
}

TEST_F(Presentation, TheCombinerFollowsWhichFiguresAreActive) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.resize(1000);
    auto* combiner = Node::Create("Combiner")->AddComponent<SkinnedMeshCombiner>();
    std::vector<SkinnedMeshRenderer*> figures;
    while (combiner->CanAddMoreRenderer()) {
        figures.push_back(Node::Create("Figure")->AddComponent<SkinnedMeshRenderer>());
        figures.back()->mesh = mesh;
        combiner->AddRenderer(figures.back());
    }
    // At 65 figures of 1000 vertices, 65,000 in all, the combiner takes no more.
    ASSERT_EQ(figures.size(), 65u);

    RunFrames();
    figures[0]->node()->SetActive(false);
    Destroy(figures[1]->node());
    RunFrames();
    EXPECT_EQ(combiner->node()->GetComponentInChildren<SkinnedMeshRenderer>()->combined().size(), 63u);
    // An inactive figure gets its own renderer back, while one that is part of the combination has
    // its renderer switched off so that it is not drawn twice.
    EXPECT_TRUE(figures[0]->IsEnabled());
    EXPECT_FALSE(figures[2]->IsEnabled());

    // A crowd's set changes often: a new combination reuses the storage of the last.
    const SkinnedMeshRenderer& combined = *combiner->node()->GetComponentInChildren<SkinnedMeshRenderer>();
    // Taken before the set grows from 63 to 64, to compare addresses afterwards.
    const auto* storage = combined.combined().data();
    figures[0]->node()->SetActive(true);
    RunFrames();
    EXPECT_EQ(combined.combined().size(), 64u);
    EXPECT_EQ(combined.combined().data(), storage);
}

}  // namespace
}  // namespace Ostrevan::Testing
