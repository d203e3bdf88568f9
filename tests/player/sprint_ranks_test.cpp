// Where the sprint's season and its past races place each runner.
#include <gtest/gtest.h>

#include "player/sprint.h"

namespace Ostrevan {
namespace {

TEST(SprintRanks, EqualPointsShareARankAndTheNextRankSkipsTheirNumber) {
    Sprint_League league;
    for (int point : {10, 50, 30, 0, 30}) league.rankers.emplace_back().point = point;
    league.SortRankers();
    std::vector<std::pair<int, int>> ranks;
    for (const Sprint_User& ranker : league.rankers) ranks.emplace_back(ranker.point, ranker.rank);
    // Without points there is no rank.
    EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{50, 1}, {30, 2}, {30, 2}, {10, 4}, {0, 0}}));
}

// The first rank that did not finish lies past those who did, and past the player unless he fell.
TEST(SprintRanks, APastRaceCountsThePlayerAmongTheFinishersOnlyWhenHeLived) {
    for (const bool dead : {false, true}) {
        Sprint_Record record;
        for (const auto& [id, time] : {std::pair(1, 90), {2, 0}, {3, 80}, {4, 0}}) {
            Sprint_RecordUser& runner = record.data.emplace_back();
            runner.id = id;
            runner.goalInTime = time;
        }
        record.UpdateRanking(4, 2, dead);
        std::vector<uint64_t> order;
        for (const Sprint_RecordUser& runner : record.data) order.push_back(runner.id);
        EXPECT_EQ(order, (std::vector<uint64_t>{3, 4, 1, 2})) << dead;
        EXPECT_EQ(record.deadRank, dead ? 3 : 4) << dead;
    }
}

}  // namespace
}  // namespace Ostrevan
