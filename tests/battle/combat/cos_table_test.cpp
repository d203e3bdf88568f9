// The combat's table of cosines, and the developer's tool that prints such a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/model/combat/cos_table.h"
#include "core/cos_table_maker.h"
#include "engine/math/math.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using Ingame::Model::CosTable;

// Each case lies at or near a whole degree: 0.49 falls back to 0, 89.6 goes up to 90 and 359.5 up
// to 360. The results are those of the whole degree, not of the angle given.
TEST(CosTable, ADegreeRoundsToTheNearestWholeEntry) {
    const std::pair<float, float> cases[] = {{0, 1},    {0.49f, 1},  {60, 0.5f},  {89.6f, 0},
                                             {180, -1}, {270.4f, 0}, {359.5f, 1}, {360, 1}};
    for (const auto& [degree, cos] : cases) EXPECT_NEAR(CosTable::Cos(degree), cos, 1e-6f) << degree;
    EXPECT_NEAR(CosTable::Cos(45), std::cos(45 * kDegToRad), 1e-6f);
}

using CosTableMakerTest = WorldTest;

TEST_F(CosTableMakerTest, PrintsOneTableForEachRequest) {
    auto* maker = Node::Create("Maker")->AddComponent<CosTableMaker>();
    maker->stepDegree = 90;
    maker->make = true;
    RunFrames(2);
    // The flag is a request that the maker clears once it has printed. Two frames have run and
    // there is still one table.
    EXPECT_FALSE(maker->make);
    ASSERT_EQ(log.lines.size(), 1u);
    // 0, 90, 180 and 270 degrees: the fourth step reaches a whole turn, which ends the table.
    EXPECT_TRUE(log.lines[0].starts_with("{\r\n1f, ")) << log.lines[0];
    EXPECT_TRUE(log.lines[0].ends_with("f\r\n}")) << log.lines[0];
    // Each value ends in an f, so counting that letter counts the values.
    EXPECT_EQ(std::ranges::count(log.lines[0], 'f'), 4);

    maker->stepDegree = 1;
    maker->make = true;
    RunFrames();
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(std::ranges::count(log.lines[1], 'f'), 361);
    // One line break follows the opening brace, one comes after each of the 36 full rows, and one
    // stands before the closing brace. The 361st value has the last row to itself.
    EXPECT_EQ(std::ranges::count(log.lines[1], '\n'), 1 + 36 + 1) << "ten values a line";

    maker->stepDegree = 0;
    maker->make = true;
    RunFrames();
    EXPECT_EQ(log.problems.size(), 1u) << "a step that never ends the turn is refused";
}

}  // namespace
}  // namespace Ostrevan::Testing
