#include "core/block_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Ostrevan {
namespace {

template <size_t kPayload>
struct TrackedOf {
    TrackedOf(int id, std::vector<int>* destroyed) : id(id), destroyed(destroyed) {}
    ~TrackedOf() { destroyed->push_back(id); }
    TrackedOf(const TrackedOf&) = delete;
    TrackedOf& operator=(const TrackedOf&) = delete;

    int id;
    std::vector<int>* destroyed;
    alignas(32) char payload[kPayload]{};
};

using Tracked = TrackedOf<40>;
// Large enough that its later blocks are taken on huge pages, and not a divisor of their size.
using LargeTracked = TrackedOf<1240>;

// Objects made later never move the earlier ones; within a block each stands right after the one made before it,
// aligned as its type asks; and the store destroys each once, in the order they were made.
template <class Tracked, int kCount>
void ExpectKeepsObjectsInPlaceSideBySideAndDestroysThemInOrder() {
    std::vector<int> destroyed;
    std::vector<Tracked*> made;
    {
        BlockStore<Tracked> store;
        for (int id = 0; id < kCount; ++id) made.push_back(store.Make(id, &destroyed));
        ASSERT_EQ(store.size(), size_t{kCount});
        EXPECT_EQ(store.back(), made.back());
        int besidePrevious = 0;
        for (int id = 0; id < kCount; ++id) {
            EXPECT_EQ(made[id]->id, id);
            EXPECT_EQ(made[id]->payload[sizeof(made[id]->payload) - 1], 0);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(made[id]) % alignof(Tracked), 0u);
            besidePrevious += id > 0 && made[id] == made[id - 1] + 1;
        }
        // All but the first of each block; blocks grow, so there are few of them.
        EXPECT_GT(besidePrevious, kCount - 8);
        EXPECT_TRUE(destroyed.empty());
    }
    std::vector<int> expected(kCount);
    for (int id = 0; id < kCount; ++id) expected[id] = id;
    EXPECT_EQ(destroyed, expected);
}

TEST(BlockStore, KeepsObjectsInPlaceSideBySideAndDestroysThemInOrder) {
    ExpectKeepsObjectsInPlaceSideBySideAndDestroysThemInOrder<Tracked, 300>();        // Several blocks.
    ExpectKeepsObjectsInPlaceSideBySideAndDestroysThemInOrder<LargeTracked, 3000>();  // Huge blocks too.
}

// A huge block starts on a huge page's boundary and all of its bytes can be written.
TEST(HugePages, GivesAlignedWholePages) {
    for (size_t bytes : {size_t{1}, HugePages::kSize, HugePages::kSize + 1}) {
        auto* block = static_cast<unsigned char*>(HugePages::Allocate(bytes));
        const size_t size = HugePages::RoundUp(bytes);
        EXPECT_EQ(size % HugePages::kSize, 0u);
        EXPECT_GE(size, bytes);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % HugePages::kSize, 0u);
        block[0] = 1;
        block[size - 1] = 2;
        EXPECT_EQ(block[0] + block[size - 1], 3);
        HugePages::Free(block, bytes);
    }
}

// What a pool reserves is made in one run, so that a walk over the pool's objects reads memory in order.
TEST(BlockStore, MakesWhatWasReservedInOneRun) {
    std::vector<int> destroyed;
    BlockStore<Tracked> store;
    Tracked* first = store.Make(0, &destroyed);
    store.Reserve(100);
    Tracked* second = store.Make(1, &destroyed);
    for (int id = 2; id < 100; ++id) EXPECT_EQ(store.Make(id, &destroyed), second + (id - 1));
    EXPECT_EQ(first->id, 0);
}

// Only the first bytes of these are ever written, so that a few of them fit in a test's memory.
template <size_t kBytes>
struct Vast {
    explicit Vast(int id) : id(id) {}
    int id;
    std::byte rest[kBytes];
};

// Asking for more than memory holds throws and leaves the store as it was, with its objects and the room it had; that
// includes a count whose bytes wrap around to a small number.
TEST(BlockStore, ReservingMoreThanMemoryThrowsAndLeavesTheStoreAsItWas) {
    BlockStore<Vast<(size_t{1} << 50)>> impossible;
    for (size_t count : {size_t{1} << 14, (size_t{1} << 13) + 1}) {
        EXPECT_THROW(impossible.Reserve(count), std::bad_alloc) << count;
        EXPECT_EQ(impossible.size(), 0u);
    }

    BlockStore<Vast<(size_t{64} << 20)>> store;
    auto* first = store.Make(1);
    EXPECT_THROW(store.Reserve(size_t{1} << 22), std::bad_alloc);
    EXPECT_EQ(store.size(), 1u);
    EXPECT_EQ(store.Make(2), first + 1);
    EXPECT_EQ(first->id, 1);
}

TEST(HugePages, RefusesABlockWhoseRoundingWouldWrapAround) {
    for (size_t bytes : {SIZE_MAX, SIZE_MAX - HugePages::kSize})
        EXPECT_THROW(HugePages::Allocate(bytes), std::bad_alloc);
}

}  // namespace
}  // namespace Ostrevan
