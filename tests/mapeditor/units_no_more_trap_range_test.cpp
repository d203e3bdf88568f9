/*
 * Checks the keep-out shape of a trap and the per-block tally of the units whose shapes cover that
 * block. Make turns a list of block offsets by a cosine and sine and stores them as an on/off
 * grid, together with the offset from the unit to the grid's lowest corner. IsInRange and
 * UpdateDuplicated read that grid, the first to test a board position and the second to spot a
 * turn that repeats an earlier one. NoMoreTrapCount is tested by itself, with its count and its
 * box of positions.
 */
#include "mapeditor/units/no_more_trap_range.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Ostrevan::Ingame::UseMap {

namespace {

using Offsets = std::vector<NoMoreTrapRange::BlockOffset>;

// Indexed by the number of quarter turns. An offset becomes (x * cos + z * sin, z * cos - x *
// sin), so one turn takes (2, 0) to (0, -2).
constexpr int Cos[] = {1, 0, -1, 0};
constexpr int Sin[] = {0, 1, 0, -1};

std::unique_ptr<NoMoreTrapRange> MakeTurned(const Offsets& offsets, int count) {
    return NoMoreTrapRange::Make(offsets, Cos[count], Sin[count]);
}

// The covered cells as offsets from the unit's block, in a fixed order, for comparing shapes.
std::string Covered(const NoMoreTrapRange& range) {
    std::string text;
    for (int i = 0; i < range.GetLenX(); ++i)
        for (int j = 0; j < range.GetLenZ(); ++j)
            if (range.GetOnOff(i, j))
                text += "(" + std::to_string(i + range.GetCenterToMinX()) + "," +
                        std::to_string(j + range.GetCenterToMinZ()) + ")";
    return text;
}

TEST(NoMoreTrapRangeTest, OnlyOffsetsBesideTheUnitsOwnBlockMakeARange) {
    EXPECT_EQ(NoMoreTrapRange::Make({}, 1, 0), nullptr);
    EXPECT_EQ(MakeTurned({{0, 0}}, 0), nullptr);

    // The grid spans x 0 to 1, which gives two columns. The unit's own offset takes up a cell but
    // stays off.
    const auto range = MakeTurned({{0, 0}, {1, 0}}, 0);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->GetLenX(), 2);
    EXPECT_EQ(range->GetLenZ(), 1);
    EXPECT_EQ(range->GetCenterToMinX(), 0);
    EXPECT_FALSE(range->GetOnOff(0, 0)) << "The unit's own block is never covered";
    EXPECT_TRUE(range->GetOnOff(1, 0));
    EXPECT_FALSE(range->IsDuplicated());
}

TEST(NoMoreTrapRangeTest, EachQuarterTurnTurnsTheOffsets) {
    // An L of two cells: (2, 0) and (0, 1).
    const Offsets offsets{{2, 0}, {0, 1}};
    const char* expected[] = {
        "(0,1)(2,0)",    // count 0: (x, z)
        "(0,-2)(1,0)",   // count 1: (z, -x)
        "(-2,0)(0,-1)",  // count 2: (-x, -z)
        "(-1,0)(0,2)",   // count 3: (-z, x)
    };
    for (int count = 0; count < 4; ++count) {
        const auto range = MakeTurned(offsets, count);
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(Covered(*range), expected[count]) << "count " << count;
    }
}

TEST(NoMoreTrapRangeTest, InRangeIsReadAroundWhereTheUnitStands) {
    const auto range = MakeTurned({{-1, 0}, {2, 1}}, 0);
    ASSERT_NE(range, nullptr);
    // Around (5, 5) the offsets land on (4, 5) and (7, 6), so the grid spans x 4 to 7 and z 5 to
    // 6.
    EXPECT_TRUE(range->IsInRange(5, 5, 4, 5));
    EXPECT_TRUE(range->IsInRange(5, 5, 7, 6));
    EXPECT_FALSE(range->IsInRange(5, 5, 5, 5));
    EXPECT_FALSE(range->IsInRange(5, 5, 8, 6)) << "Past the grid";
    EXPECT_FALSE(range->IsInRange(5, 5, 3, 5)) << "Before the grid";
    EXPECT_FALSE(range->IsInRange(5, 5, 6, 5)) << "Inside the grid, not covered";
}

TEST(NoMoreTrapRangeTest, ARangeIsADuplicateOnlyOfTheSameShapeAtTheSameOffset) {
    const Offsets line{{1, 0}, {-1, 0}};
    const auto count0 = MakeTurned(line, 0);
    const auto count1 = MakeTurned(line, 1);
    auto count2 = MakeTurned(line, 2);
    // One turn lays the line along z, which is a new shape. Two turns only swap its ends, so it
    // matches turn 0 and stores the index passed with it.
    EXPECT_FALSE(count1->UpdateDuplicated(count0.get(), 0));
    EXPECT_EQ(count1->GetDupIndex(), -1);
    EXPECT_TRUE(count2->UpdateDuplicated(count0.get(), 0));
    EXPECT_EQ(count2->GetDupIndex(), 0);
    EXPECT_FALSE(count2->UpdateDuplicated(nullptr, 1));
    EXPECT_EQ(count2->GetDupIndex(), 0);

    // The same cells counted from another corner are another shape.
    const auto shifted = MakeTurned({{1, 0}, {2, 0}}, 0);
    // Two turns take (-1, 0) and (-2, 0) to (1, 0) and (2, 0), the cells of the unturned list
    // above.
    const auto plain = MakeTurned({{-1, 0}, {-2, 0}}, 2);
    EXPECT_EQ(Covered(*shifted), Covered(*plain));
    EXPECT_TRUE(MakeTurned({{1, 0}, {2, 0}}, 0)->UpdateDuplicated(plain.get(), 2));
    EXPECT_FALSE(MakeTurned({{1, 0}}, 0)->UpdateDuplicated(shifted.get(), 0));
}

TEST(NoMoreTrapCountTest, TheBoxGrowsWithCoveringUnitsAndNeverShrinksOnItsOwn) {
    NoMoreTrapCount count(3, 4);
    EXPECT_EQ(count.count, 0);
    EXPECT_TRUE(count.valid);
    EXPECT_EQ(count.min_x, 3);
    EXPECT_EQ(count.max_z, 4);

    // The box starts as the single point (3, 4) and stretches to each covering unit: x from 1 to
    // 5, z from 2 to 6.
    count.AddCount(1, 1, 6);
    count.AddCount(1, 5, 2);
    EXPECT_EQ(count.count, 2);
    EXPECT_EQ(count.min_x, 1);
    EXPECT_EQ(count.max_x, 5);
    EXPECT_EQ(count.min_z, 2);
    EXPECT_EQ(count.max_z, 6);

    count.AddCount(-1, 9, 9);
    EXPECT_EQ(count.count, 1);
    EXPECT_EQ(count.max_x, 5) << "A unit going away leaves the box as it was";

    // After a clear the old box no longer counts, so the next position alone sets both ends on
    // each axis.
    count.ClearRange();
    count.AddRange(8, 0);
    EXPECT_TRUE(count.valid);
    EXPECT_EQ(count.min_x, 8);
    EXPECT_EQ(count.max_x, 8);
    EXPECT_EQ(count.min_z, 0);
    EXPECT_EQ(count.max_z, 0);

    count.Reset(2, 2);
    EXPECT_EQ(count.count, 0);
    EXPECT_EQ(count.min_x, 2);
    EXPECT_EQ(count.max_x, 2);
}

}  // namespace

}  // namespace Ostrevan::Ingame::UseMap
