/*
 * Pins down the order in which the world calls component hooks, and how nodes behave when they are
 * switched, moved, destroyed or placed. Most tests build nodes with probes, run frames and compare
 * the journal as one string; reading the journal also empties it, so each comparison covers what
 * happened since the last. The later tests leave the journal aside and check search, clocks and
 * the world placement that a node derives from its parents.
 */
#include "engine/anim/animator.h"
#include "engine/scene/probe.h"
#include "engine/scene/time.h"

namespace Ostrevan::Testing {
namespace {

using LifeCycle = ProbeTest;

// The text is taken by value because the step goes on after the caller's statement has ended, when
// a reference to a temporary would dangle.
Task NoteAfter(Probe* probe, Wait wait, std::string what) {
    co_await wait;
    probe->Note(what);
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
    Probe* a = Make("a");
    // Destroyed before its first frame: it is disabled at once, never starts, and gets its destroy
    // hook near the end of the frame.
    Destroy(Make("doomed")->node());
    a->StartStep(NoteAfter(a, EndOfFrame(), "end"));
    a->StartStep(NoteAfter(a, NextFrame(), "step"));
    // The event at time 0 calls Mark(7) on the probe, which shows up as a.7 and so places
    // animation between steps and the late update.
    a->node()->AddComponent<Animator>()->graph =
        std::make_shared<AnimGraph>(AnimGraph{.states = {{.events = {{0, "Mark", 7}}}}});
    // The hooks are added in the reverse of the order they run in, so the journal shows that the
    // phase decides and not the order of adding.
    world.AddHook(FramePhase::Draw, [a] { a->Note("draw"); });
    world.AddHook(FramePhase::Layout, [a] { a->Note("layout"); });
    world.AddHook(FramePhase::Input, [a] { a->Note("input"); });
    world.AfterFrame([a] { a->Note("after"); });
    EXPECT_EQ(Journal(), "a.create a.enable doomed.create doomed.enable doomed.disable");

    RunFrames();
    EXPECT_EQ(Journal(), "a.input a.start a.update a.step a.7 a.late a.end a.layout a.draw doomed.destroy a.after");
    world.SetPaused(true);
    // Pausing a paused world is no change, so a single pause is noted.
    world.SetPaused(true);
    world.SetPaused(false);
    world.NotifyQuit();
    EXPECT_EQ(Journal(), "a.pause a.resume a.quit");
}

// A node's own flag, its state in the tree and a component's enabled flag are told apart here.
// Under an inactive parent not even the create hook runs. Once the parent is on, the disabled
// probe is created but not enabled, and the hidden one is still not created.
TEST_F(LifeCycle, TheThreeFlagsAreApart) {
    Probe* parent = Make("parent", nullptr, false);
    Probe* child = Make("child", parent->node());
    Probe* disabled = Make("disabled", parent->node());
    Make("hidden", parent->node(), false);
    disabled->SetEnabled(false);
    EXPECT_EQ(Journal(), "");
    EXPECT_TRUE(child->node()->IsActive() && !child->node()->IsActiveInTree());

    parent->node()->SetActive(true);
    EXPECT_EQ(Journal(), "parent.create child.create disabled.create parent.enable child.enable");
    // The disabled probe counts, as the search looks at whether nodes are active and not at
    // whether components are enabled.
    EXPECT_EQ(parent->node()->GetComponentsInChildren<Probe>().size(), 3u);
    EXPECT_EQ(parent->node()->GetComponentsInChildren<Probe>(true).size(), 4u);

    RunFrames();
    Journal();
    parent->node()->SetActive(false);
    // Out from under the inactive parent, the child is active again at once. It started in an
    // earlier frame, so no second start is noted.
    child->node()->SetParent(nullptr);
    RunFrames();
    EXPECT_EQ(Journal(), "parent.disable child.disable child.enable child.update child.late");
}

// A resting component misses the late update, also after it is switched off and on, until it wakes; woken within the
// pass, it runs from the next, after those that stayed.
TEST_F(LifeCycle, ARestingComponentMissesTheLateUpdateUntilWoken) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    RunFrames();
    Journal();
    a->Rest();
    a->SetEnabled(false);
    // Being switched off and on puts a behind b in the update order, and its rest goes on.
    a->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(Journal(), "a.disable a.enable b.update a.update b.late");
    // The wake comes while the late pass is running, so a is first seen there in the next frame,
    // after b.
    b->on["late"] = [a] { a->Wake(); };
    RunFrames();
    EXPECT_EQ(Journal(), "b.update a.update b.late");
    b->on.erase("late");
    RunFrames();
    EXPECT_EQ(Journal(), "b.update a.update b.late a.late");
}

TEST_F(LifeCycle, HooksMaySwitchMoveAndDestroy) {
    Probe* root = Make("root", nullptr, false);
    Probe* rescued = Make("rescued", root->node());
    Handle killed = Make("killed", root->node());
    // The root is enabled before its children, so this child is destroyed between its create and
    // enable hooks and never gets the second. Its handle is empty at once, while the destroy hook
    // waits for the next frame.
    root->on["enable"] = [&] { Destroy(killed->node()); };
    root->node()->SetActive(true);
    EXPECT_EQ(Journal(), "root.create rescued.create killed.create root.enable rescued.enable");
    EXPECT_FALSE(killed);

    Probe* shy = Make("shy", nullptr, false);
    shy->on["enable"] = [shy] { shy->node()->SetActive(false); };
    shy->node()->SetActive(true);
    EXPECT_EQ(Journal(), "shy.create shy.enable shy.disable");

    // The root destroys itself in its update; its disable hook then moves rescued out of the
    // doomed tree, so rescued still gets its update and late update. The destroy hook dooms
    // another node, which goes in the same frame. Only rescued is left to count.
    root->on["update"] = [root] { Destroy(root->node()); };
    root->on["disable"] = [rescued] { rescued->node()->SetParent(nullptr); };
    root->on["destroy"] = [shy] { Destroy(shy->node()); };
    RunFrames();
    EXPECT_EQ(Journal(),
              "root.start rescued.start root.update root.disable rescued.update rescued.late killed.destroy "
              "root.destroy shy.destroy");
    EXPECT_EQ(world.NodeCount(), 1);
}

TEST_F(LifeCycle, AComponentEnabledInAPassStartsBeforeItsFirstHook) {
    // It wakes during the update pass, too late for an update in this frame, yet its start still
    // comes before the late pass begins.
    Probe* late = Make("b", nullptr, false);
    Make("a")->on["update"] = [late] { late->node()->SetActive(true); };
    Journal();
    RunFrames();
    EXPECT_EQ(Journal(), "a.start a.update b.create b.enable b.start a.late b.late");
}

TEST_F(LifeCycle, HandlesEmptyAtOnceAndStayEmptyWhenTheirSlotIsReused) {
    Probe* parent = Make("parent");
    const Handle<Component> child = Make("child", parent->node());
    const Handle<Node> node = parent->node();
    Destroy(parent->node());
    // A node created under a destroyed parent is doomed with it, so its handle is empty from the
    // beginning.
    const Handle<Node> orphan = Node::Create("orphan", parent->node());
    EXPECT_FALSE(child || node || orphan || Handle(parent));
    RunFrames();
    // New nodes and probes may take over the freed slots, and the old handles must not come to
    // point at them.
    for (int count = 0; count < 10; ++count) Make("new");
    EXPECT_FALSE(child || node);

    Node* holder = Node::Create("holder");
    // Here just the component goes: the node no longer finds it at once, though its destroy hook
    // runs in the next frame.
    Destroy(holder->AddComponent<Probe>());
    EXPECT_EQ(holder->GetComponent<Probe>(), nullptr);
    RunFrames();
    EXPECT_THAT(Probe::journal, testing::Contains("holder.destroy"));
}

TEST_F(LifeCycle, SearchGoesDepthFirstAndMayPassOverInactiveNodes) {
    Node* root = Node::Create("root");
    Node* branch = Node::Create("branch", root);
    const Node* deep = Node::Create("leaf", Node::Create("twig", branch));
    const Node* shallow = Node::Create("leaf", root);
    branch->SetActive(false);
    // The branch comes before the shallow leaf, so its leaf is found first although it lies
    // deeper. With false the inactive branch is skipped as a whole.
    EXPECT_EQ(root->FindDeep("leaf"), deep);
    EXPECT_EQ(root->FindDeep("leaf", false), shallow);
}

TEST_F(LifeCycle, ClocksAreScaledAndCapped) {
    Time::SetScale(0.5f);
    // A frame of 10 s is cut to kLongestFrame and then halved by the scale, while the real clock
    // takes all 10 s.
    world.RunFrame(10);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Clocks::kLongestFrame / 2);
    EXPECT_FLOAT_EQ(Time::RealNow(), 10);
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(LifeCycle, ReparentingAppendsAndCanKeepTheWorldPlacement) {
    Node* parent = Node::Create("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEuler({0, 90, 0});
    parent->SetLocalScale(Vec3(2));
    Node* first = Node::Create("first", parent);
    first->SetLocalPosition(kForward);
    // Forward is (0, 0, 1). The parent's turn makes it (1, 0, 0), its scale (2, 0, 0) and its
    // position (12, 0, 0).
    EXPECT_LT(Distance(first->Position(), {12, 0, 0}), 1e-4f);

    Node* moved = Node::Create("moved");
    moved->SetPosition({1, 2, 3});
    moved->SetParent(parent);
    EXPECT_LT(Distance(moved->Position(), {1, 2, 3}) + Distance(moved->Forward(), kForward) +
                  Distance(moved->WorldScale(), kOne3),
              1e-4f);
    // Setting the same parent again moves the node to the end, so first now stands behind moved.
    first->SetParent(parent);
    EXPECT_EQ(parent->Child(1), first);
    Node* local = Node::Create("local");
    local->SetLocalPosition(kForward);
    local->SetParent(parent, false);
    EXPECT_LT(Distance(local->Position(), {12, 0, 0}), 1e-4f);

    moved->ClearChanged();
    // A parent scaled to zero has no inverse to bring a world position into its space, and the
    // local position must still come out finite. The change above also has to mark the child as
    // changed.
    parent->SetLocalScale(kZero3);
    EXPECT_TRUE(moved->HasChanged());
    moved->SetPosition(kOne3);
    EXPECT_TRUE(IsFinite(moved->LocalPosition()));
    // This would close a loop in the tree, so it is refused and logged.
    parent->SetParent(moved);
    EXPECT_TRUE(log.Has("under itself"));
}

TEST_F(LifeCycle, WorldRotationAndScaleFollowEveryMoveAbove) {
    Node* top = Node::Create("top");
    Node* middle = Node::Create("middle", top);
    Node* leaf = Node::Create("leaf", middle);
    // Reading the position first makes the node work out its placement, so the moves below have to
    // replace results already in use.
    leaf->Position();
    // The leaf alone is moved and then asked for its turn, before anything above it moves.
    leaf->SetLocalPosition(kRight);
    EXPECT_LT(Distance(leaf->Forward(), kForward), 1e-5f);
    top->SetLocalEuler({0, 90, 0});
    EXPECT_LT(Distance(leaf->Forward(), kRight), 1e-5f);
    middle->SetLocalScale(Vec3(2));
    top->SetLocalScale(Vec3(3));
    top->SetLocalEuler({0, 180, 0});
    EXPECT_LT(Distance(leaf->Forward(), -kForward), 1e-5f);
    EXPECT_EQ(leaf->WorldScale(), Vec3(6));
}

TEST_F(LifeCycle, APlaceInTheWorldIsReachedUnderManyLevels) {
    for (const int depth : {1, 3, 16, 17, 40}) {
        Node* leaf = Node::Create("top");
        for (int level = 1; level < depth; ++level) {
            leaf = Node::Create("level", leaf);
            // Levels 3, 10, 17 and so on are turned, and levels 5, 16, 27 and so on enlarged. At
            // depth 40 that is six turns of 30 degrees and four scales of 1.5, all to be undone to
            // find the local position. At depth 1 the loop is skipped and the node has no parent.
            leaf->SetLocalPosition({0.5f, 0, -0.25f});
            if (level % 7 == 3) leaf->SetLocalEuler({0, 30, 0});
            if (level % 11 == 5) leaf->SetLocalScale(Vec3(1.5f));
        }
        leaf->SetPosition({2, 3, 4});
        EXPECT_LT(Distance(leaf->Position(), Vec3(2, 3, 4)), 1e-3f) << depth;
    }
}

TEST_F(LifeCycle, TheHeightOfANodeNotYetPlacedIsTheOneItsPlacementGives) {
    Node* top = Node::Create("top");
    Node* leaf = Node::Create("leaf", top);
    top->SetLocalPosition({0.3f, 1.7f, -2.1f});
    top->SetLocalEuler({31, 47, -13});
    top->SetLocalScale({0.74f, 1.3f, 0.9f});
    for (const Vec3& local : {Vec3(0.1f, 0.37f, -0.6f), Vec3(-1.9f, 0, 2.3f), Vec3(0)}) {
        leaf->SetLocalPosition(local);
        leaf->SetLocalEuler({0, 90, 0});
        // The height must be asked for first: Position() places the node, and the height would
        // then no longer be worked out for an unplaced one. The second call below covers the
        // placed case.
        const float height = leaf->PositionY();
        EXPECT_EQ(height, leaf->Position().y) << "to the last bit";
        EXPECT_EQ(leaf->PositionY(), height);
    }
    EXPECT_EQ(top->PositionY(), 1.7f);
}

}  // namespace
}  // namespace Ostrevan::Testing
