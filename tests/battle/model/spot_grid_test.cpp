#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "battle/model/units/spot_grid.h"

namespace Ostrevan::Ingame::Model {
namespace {

using Entry = SpotGrid::Entry;

std::vector<int> Walked(const SpotGrid::Walk& walk) {
    std::vector<int> slots;
    for (int word = walk.WordCount() - 1; word >= 0; --word) {
        for (uint64_t bits = walk.Word(word); bits;) slots.push_back(SpotGrid::Walk::PopHighest(bits, word));
    }
    return slots;
}

// What a scan over the whole list keeps: the slots that are not surely beyond the range, by the searches' own test.
bool MayReach(const Entry& entry, const Vec3& center, float range) {
    const float reach = range + entry.boundingRadius + 0.01f;
    const float dx = entry.pos.x - center.x;
    const float dz = entry.pos.z - center.z;
    return !(dx * dx + dz * dz > reach * reach);
}

// Against a scan of every slot, over crowds of many sizes and spreads: nothing that the scan keeps is left out, the
// slots come from the highest down, each once, as the scan meets them, and a small sight in a wide army is spared most
// of it.
TEST(SpotGridTest, WalksEverySlotThatAScanKeepsInTheScansOrder) {
    std::mt19937 random(7);
    for (const auto& [count, spread] : {std::pair{3, 2.0f}, {70, 10.0f}, {300, 40.0f}, {1600, 200.0f}}) {
        std::uniform_real_distribution<float> place(-spread, spread);
        std::vector<Entry> entries(count + 1);  // Slot 0 stays empty, as in a team.
        for (size_t slot = 1; slot < entries.size(); ++slot)
            entries[slot] = {
                .pos = {place(random), 0, place(random)}, .boundingRadius = 0.4f, .present = slot % 11 != 0};
        SpotGrid grid;
        grid.Build(entries);
        for (int query = 0; query < 50; ++query) {
            const Vec3 center{place(random), 0, place(random)};
            const float range = query % 2 ? 9.0f : 0.5f;
            const std::vector<int> walked = Walked(grid.SlotsNear(center, range));
            EXPECT_TRUE(std::is_sorted(walked.rbegin(), walked.rend()) &&
                        std::adjacent_find(walked.begin(), walked.end()) == walked.end());
            if (count == 1600 && range < 1) {
                EXPECT_LT(walked.size(), entries.size() / 10);
            }
            std::vector<int> kept;
            for (size_t slot = entries.size(); slot-- > 0;) {
                if (!entries[slot].present || !MayReach(entries[slot], center, range)) continue;
                kept.push_back(static_cast<int>(slot));
                EXPECT_THAT(walked, testing::Contains(static_cast<int>(slot)))
                    << count << " units, slot " << slot << " left out";
            }
            // Testing each slot's distance too, it hands over just what the scan keeps.
            const SpotGrid::Walk inReach = grid.SlotsInReach(center, range);
            if (!inReach.IsWhole()) {
                EXPECT_EQ(Walked(inReach), kept) << count << " units";
            }
        }
    }
}

// Places that are not numbers, and units flung far apart, which would ask for more cells than there is memory.
TEST(SpotGridTest, KeepsStraysAndFarFlungUnits) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const std::vector<Entry> entries = {
        {},
        {.pos = {0, 0, 0}, .present = true},
        {.pos = {kNaN, 0, 0}, .present = true},
        {.pos = {1e30f, 0, -1e30f}, .present = true},
        {.pos = {kInf, 0, 0}, .present = true},
        {.pos = {2, 0, 0}, .present = true},
    };
    SpotGrid grid;
    grid.Build(entries);
    EXPECT_THAT(Walked(grid.SlotsNear({0, 0, 0}, 3)), testing::ElementsAre(5, 4, 2, 1));
    // A slot in the square but out of reach is left out by the test of its distance; strays never are.
    EXPECT_THAT(Walked(grid.SlotsNear({0, 0, 0}, 1)), testing::Contains(5));
    EXPECT_THAT(Walked(grid.SlotsInReach({0, 0, 0}, 1)), testing::ElementsAre(4, 2, 1));
    // The slot of the enemy last fought comes along wherever it is.
    EXPECT_THAT(Walked(grid.SlotsNear({1e30f, 0, -1e30f}, 1, /*extraSlot=*/1)), testing::Contains(1));
    EXPECT_THAT(Walked(grid.SlotsNear({1e30f, 0, -1e30f}, 1)), testing::Contains(3));
    // No distance to a place that is not a number rules anyone out.
    EXPECT_THAT(Walked(grid.SlotsNear({kNaN, 0, 0}, 1)), testing::ElementsAre(5, 4, 3, 2, 1, 0));

    grid.Build({});
    EXPECT_THAT(Walked(grid.SlotsNear({0, 0, 0}, 100)), testing::IsEmpty());
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
