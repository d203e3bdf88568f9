/*
 * Checks the paths that zones follow, as lists of timed phases. Each test sets a mover from its
 * parameters, feeds it spans of time that cross phase borders and reads where it stands. An update
 * returns true while there is motion left to apply, including the one that finishes it.
 */
#include <gtest/gtest.h>

#include "battle/model/zones/zone_move.h"
#include "battle/model/zones/zone_rotate.h"
#include "battle/setup/records/zone_param.h"

namespace Ostrevan::Ingame::Model {

namespace {

TEST(ZoneMove, CarriesTimeAcrossMovesAndJumpsAndEndsOnTheirSum) {
    Setting::ZoneParam param;
    param.offset = {1, 0, 0};
    param.moves = {{1, {0, 0, 4}}, {0, {0, 0, 5}}, {1, {2, 0, 0}}};
    ZoneMove move;
    move.Set(param);

    EXPECT_TRUE(move.UpdatePhy(0.5f, &param));
    EXPECT_TRUE(move.PopPhaseDirty());
    EXPECT_TRUE(move.UpdatePhy(0.25f, &param));
    // The flag marks entry into a phase, and reading it clears it; this update stayed in the first
    // one.
    EXPECT_FALSE(move.PopPhaseDirty());
    EXPECT_EQ(move.GetOffset(), Vec3(1, 0, 3));

    EXPECT_TRUE(move.UpdatePhy(0.5f, &param));
    EXPECT_TRUE(move.PopPhaseDirty());
    // Of the 0.5, 0.25 finishes the first move at z = 4, the jump of no duration adds 5, and the
    // other 0.25 covers a quarter of the last move, 0.5 in x. The phase delta below holds that
    // last part alone.
    EXPECT_EQ(move.GetOffset(), Vec3(1.5f, 0, 9));
    EXPECT_EQ(move.GetPhaseDelta(), Vec3(0.5f, 0, 0));

    EXPECT_TRUE(move.UpdatePhy(9, &param));
    EXPECT_EQ(move.GetOffset(), Vec3(3, 0, 9));
    EXPECT_FALSE(move.UpdatePhy(1, &param));
}

TEST(ZoneRotate, TurnsThereAndBack) {
    Setting::ZoneParam param;
    param.startRotAngle = 10;
    param.rotates = {{0.5f, 90}, {0.5f, -90}};
    ZoneRotate rotate;
    rotate.Set(param);

    EXPECT_TRUE(rotate.UpdatePhy(0.75f, &param));
    // Up to 100 in the first 0.5, then half of the way back in the 0.25 that remains.
    EXPECT_EQ(rotate.GetAngle(), 55);
    EXPECT_TRUE(rotate.UpdatePhy(0.5f, &param));
    EXPECT_EQ(rotate.GetAngle(), 10);
    EXPECT_FALSE(rotate.IsOnRot());
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
