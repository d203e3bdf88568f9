// The league records: none is found unless lent, and a record finds its tiers from its points.
#include <gtest/gtest.h>

#include "core/tables/db_tier.h"
#include "player/league.h"
#include "player/user.h"
#include "support/league_fixture.h"
#include "support/tables.h"

namespace Ostrevan {
namespace {

// GetLeague answers null even for league 2, which is already in user.leagues, until the LentLeague
// exists. The inner braces matter, because their end destroys it and every lookup falls back to
// null or 0.
TEST(LeagueRecord, TheProfileFindsItsLeagueAndItsLimitsOnlyWhileTheyAreLent) {
    User user;
    user.leagues.push_back(League(2, 1200, 1200));
    EXPECT_EQ(user.GetLeague(2), nullptr);
    // These start at values that the calls must overwrite: max goes from -1 to 5 and rest from -1
    // to 600.
    int max = -1, next = -1, rest = -1;
    bool recharging = true, hasRest = true;
    {
        Testing::LentLeague lent(user);
        EXPECT_EQ(user.GetLeague(1)->point, 1500);
        EXPECT_EQ(user.GetLeague(2)->point, 1200);
        EXPECT_EQ(user.GetLeague(3), nullptr);
        EXPECT_EQ(user.GoldPerHourInChest(), 2);
        EXPECT_EQ(user.MaxGoldInChest(), 50000);
        EXPECT_EQ(user.GetBoxKeyLimit(max, recharging, next, hasRest, rest), 3);
        EXPECT_EQ(max, 5);
        EXPECT_TRUE(recharging && hasRest);
        EXPECT_EQ(rest, 600);
        EXPECT_EQ(user.GetGoldKeyLimit(max, recharging, next, hasRest, rest), 0);  // No gold key recharges.
        // Five keys are exactly the max read above, so nothing is left to recharge and both flags
        // turn false.
        user.boxKey = 5;
        user.GetBoxKeyLimit(max, recharging, next, hasRest, rest);
        EXPECT_FALSE(recharging || hasRest);
    }
    EXPECT_EQ(user.GetLeague(1), nullptr);
    EXPECT_EQ(user.GoldPerHourInChest(), 0);
    EXPECT_EQ(user.GetBoxKeyLimit(max, recharging, next, hasRest, rest), 0);
    EXPECT_EQ(max, 0);
}

TEST(LeagueRecord, ANewRecordFindsItsTierFromTheLowestUp) {
    // A tier is the highest row whose min is not above the points: 1250 passes 1200 but not 1300,
    // so tier 3. 900 lies under tier 2's 1100 and stays in tier 1.
    LoadTable<DbTier>("id,min\n1,0\n2,1100\n3,1200\n4,1300");
    EXPECT_EQ(League(1, 1250, 1300).tier(), 3);
    EXPECT_EQ(League(1, 1250, 1300).maxTier(), 4);
    EXPECT_EQ(League(1, 900, 900).tier(), 1);
    League league(1, 1000, 1000);
    EXPECT_EQ(league.tier(), 1);
    league.point = 1150;
    EXPECT_EQ(league.tier(), 2);  // Climbs from the tier it last found.
    ClearTables();
}

}  // namespace
}  // namespace Ostrevan
