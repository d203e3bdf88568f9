/*
 * Exercises a manager that allows one instance, and the pools of nodes and components, in a test
 * world. A copy is taken with GetItem and handed back with Pooling, and it can be taken again only
 * after a frame has run, so the tests put RunFrames between return and reuse. Cost is checked by
 * counting allocations, and time by a stopwatch that the test sets by hand.
 */
#include "core/go_pool.h"
#include "core/mngr.h"
#include "core/mono_pool.h"
#include "engine/scene/register_components.h"
#include "support/allocation_counter.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

class Spark : public Component {};

// Makes what it needs when it is first shown.
class Flare : public Component {
public:
    std::vector<int> particles;

private:
    // The reserved room is the trace a test looks for to tell that a copy has been shown once.
    void OnCreate() override { particles.reserve(8); }
};

class Keeper : public Mngr<Keeper> {
public:
    bool initialised = false;

private:
    void InitMngr() override { initialised = true; }
};

// At namespace scope because the stopwatch lambda captures nothing and so can read only a variable
// of static storage.
double stopwatch = 0;

class Pools : public WorldTest {
protected:
    Pools() {
        RegisterComponents<Spark, Flare>();
        spark = Templates::Create("Spark")->AddComponent<Spark>();
    }
    ~Pools() override { Time::SetStopwatch(nullptr); }

    Node* root = Node::Create("Root");
    Spark* spark;
};

TEST_F(Pools, ASecondManagerRemovesItselfAndALostOneIsNotSearchedFor) {
    // With no manager in the world the lookup gives null and leaves a log entry. Once a known
    // manager has been destroyed, further down, it gives null without logging.
    EXPECT_EQ(Keeper::instance(), nullptr);
    EXPECT_TRUE(log.Has("Keeper>"));

    Keeper* first = Node::Create("First")->AddComponent<Keeper>();
    const Handle<Node> second = Node::Create("Second");
    // The second manager is turned away before InitMngr runs, and its node already counts as
    // destroyed when AddComponent returns.
    EXPECT_FALSE(second->AddComponent<Keeper>()->initialised);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first->initialised);
    RunFrames();
    EXPECT_EQ(Keeper::instance(), first);

    log.lines.clear();
    Destroy(first->node());
    EXPECT_EQ(Keeper::instance(), nullptr);
    EXPECT_TRUE(log.lines.empty());
    Keeper* third = Node::Create("Third")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::instance(), third);
}

TEST_F(Pools, AReturnedNodeWaitsForALaterFrame) {
    GoPool* pool = GoPool::Make(spark->node(), root);
    pool->SetPooledCount(2);
    Node* a = pool->GetItem(false);
    Node* b = pool->GetItem(false);
    EXPECT_EQ(a->Path(), "Root/Spark/Spark");
    EXPECT_FALSE(a->IsActive());

    GoPool::Pooling(a, pool);
    // One copy is already back, so a count of one makes no new one. A fresh copy could be taken at
    // once, so the null below shows both that none was made and that a is still waiting for its
    // frame.
    pool->SetPooledCount(1);
    EXPECT_EQ(pool->GetItem(false), nullptr);
    RunFrames();
    GoPool::Pooling(b, pool);
    EXPECT_EQ(pool->GetItem(false), a);
    EXPECT_EQ(pool->GetItem(false), nullptr);

    RunFrames();
    // By now b has had its frame, so only its destruction keeps it from being handed out.
    Destroy(b);
    EXPECT_EQ(pool->GetItem(false), nullptr);
    // With no pool to go back to, the node is destroyed instead.
    GoPool::Pooling(a, nullptr);
    EXPECT_TRUE(a->IsDestroyed());
}

TEST_F(Pools, ComponentsComeBackInOrderWithoutTheDestroyed) {
    MonoPoolSet<Spark> pools(root);
    MonoPool<Spark>* pool = pools.GetPool(spark);
    EXPECT_EQ(pools.GetPool(spark), pool);

    const std::vector<Spark*> sparks{pool->GetItem(), pool->GetItem(), pool->GetItem()};
    for (Spark* item : sparks) MonoPool<Spark>::Pooling(item, pool);
    // All three went back in this frame, so the pool has to make a fourth. That one stays out and
    // does not disturb the order checked below.
    EXPECT_THAT(sparks, testing::Not(testing::Contains(pool->GetItem())));
    Destroy(sparks[1]->node());
    RunFrames();
    EXPECT_EQ(pool->GetItem(), sparks[0]);
    EXPECT_EQ(pool->GetItem(), sparks[2]);
}

TEST_F(Pools, WarmPoolsAllocateNothing) {
    GoPool* nodes = GoPool::Make(spark->node(), root);
    const auto sparks = MonoPool<Spark>::Make(spark, root);
    int64_t allocations = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const int64_t before = AllocationCount();
        // A returned copy rests until a later frame, so three rounds need three different copies
        // from each pool.
        for (int i = 0; i < 3; ++i) {
            GoPool::Pooling(nodes->GetItem(), nodes);
            MonoPool<Spark>::Pooling(sparks->GetItem(), sparks.get());
        }
        // The first ten frames may allocate while the copies are made and the storage grows. The
        // frame itself runs outside the measured span.
        if (frame >= 10) allocations += AllocationCount() - before;
        RunFrames();
    }
    EXPECT_EQ(allocations, 0);
}

// A copy made when the pool ran dry has room kept for it wherever the pool keeps its copies: all of them come back, and
// go out again, without an allocation.
TEST_F(Pools, CopiesMadeOnDemandComeBackWithoutAnAllocation) {
    GoPool* pool = GoPool::Make(spark->node(), root);
    std::vector<Node*> out;
    for (int i = 0; i < 5; ++i) out.push_back(pool->GetItem(true));
    int64_t before = AllocationCount();
    for (Node* copy : out) GoPool::Pooling(copy, pool);
    EXPECT_EQ(AllocationCount(), before);
    RunFrames();
    before = AllocationCount();
    for (int i = 0; i < 5; ++i) EXPECT_NE(pool->GetItem(false), nullptr);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(Pools, MakeACopyForEachHolderAheadAndShowItOnceUnseen) {
    Node* flare = Templates::Create("Flare");
    flare->AddComponent<Flare>();
    GoPool* pool = GoPool::Make(flare, root);
    pool->SetPooledCount(1);
    // One pooled copy plus one for each of the three holders makes four.
    for (int i = 0; i < 3; ++i) pool->AddHolder();
    ASSERT_EQ(pool->node()->ChildCount(), 4);

    std::vector<Node*> held;
    while (Node* copy = pool->GetItem(false)) held.push_back(copy);
    ASSERT_EQ(held.size(), 4u);
    for (const Node* copy : held) {
        // The copies are inactive, yet OnCreate has run on them, so the first real use does not
        // pay for it.
        EXPECT_FALSE(copy->IsActive());
        EXPECT_GE(copy->GetComponent<Flare>()->particles.capacity(), 8u);
    }
    // The copies that are out count: a holder that leaves and one that comes make none.
    pool->RemoveHolder();
    pool->AddHolder();
    EXPECT_EQ(pool->node()->ChildCount(), 0);
    // Four copies are out against a need of 1 + 3. This fourth holder raises the need to 5, so one
    // more is made.
    pool->AddHolder();
    EXPECT_EQ(pool->node()->ChildCount(), 1);
}

TEST_F(Pools, WarmingUpGivesUpTheFrameWhenTheSliceIsSpent) {
    Time::SetStopwatch([] { return stopwatch; });
    GoPoolSet* pools = root->AddComponent<GoPoolSet>();
    const Node* pooled = pools->GetPool(spark->node())->node();

    CoroutineTimer timer;
    stopwatch = 0;
    timer.Start();
    stopwatch = 0.099;
    EXPECT_FALSE(timer.IsTimeOver());
    stopwatch = 0.1;
    // The timer is already spent when the step starts, so the step yields before it makes its
    // first copy.
    world.StartStep(pools->SetPooledCountAsync(4, &timer));
    EXPECT_EQ(pooled->ChildCount(), 0);
    RunFrames();
    EXPECT_EQ(pooled->ChildCount(), 4);
    // The stopwatch still reads 0.1, so the timer can have time left only because the warm-up
    // started it again.
    EXPECT_FALSE(timer.IsTimeOver());
}

}  // namespace
}  // namespace Ostrevan::Testing
