/*
 * Tests the watch that tells when a leader is pushed but gets nowhere, by feeding it times and
 * positions frame by frame, with no world or scene needed. The watch carries its state from one
 * Update to the next, so each case gets a new one.
 */
#include <gtest/gtest.h>

#include "battle/ui/manager/held_stick_watch.h"

namespace Ostrevan::Testing {

namespace {

using Ingame::UI::HeldStickWatch;

// One frame: the battle's time, and where the leader stands, or none while the stick is let go.
struct Frame {
    // A running time, not the step since the last frame.
    float now;
    std::optional<Vec3> leader;
};

// Only the answer of the last frame counts; the earlier ones just build up the state.
bool Play(HeldStickWatch& watch, std::initializer_list<Frame> frames) {
    bool blocked = false;
    for (const Frame& frame : frames) blocked = watch.Update(frame.now, frame.leader);
    return blocked;
}

}  // namespace

TEST(HeldStickWatch, TellsABlockedLeaderOnlyOnceHeHasStoodUnderThePushLongEnough) {
    const Vec3 spot(4, 0, 2);
    // The ground distance is about 0.36, the root of 0.09 + 0.04; the height of 5 must not count.
    const Vec3 nudged = spot + Vec3(0.3f, 5, 0.2f);  // within reach on the ground, however high
    const struct {
        const char* what;
        std::initializer_list<Frame> frames;
        // One second is enough and 0.9 is not. Moving off or letting go restarts the count: in the
        // last case it runs from 0.7 to 1.2, just half a second.
        bool blocked;
    } cases[] = {
        {"standing the whole time", {{0, spot}, {0.5f, spot}, {1.0f, spot}}, true},
        {"not yet long enough", {{0, spot}, {0.9f, spot}}, false},
        {"jostled within reach", {{0, spot}, {0.5f, nudged}, {1.0f, spot}}, true},
        {"sliding along a wall", {{0, spot}, {0.5f, spot + Vec3(0.5f, 0, 0)}, {1.0f, spot + Vec3(1, 0, 0)}}, false},
        {"moved, then stopped again", {{0, spot}, {0.6f, spot + Vec3(1, 0, 0)}, {1.2f, spot + Vec3(1, 0, 0)}}, false},
        {"let go between pushes", {{0, spot}, {0.6f, std::nullopt}, {0.7f, spot}, {1.2f, spot}}, false},
    };
    for (const auto& item : cases) {
        HeldStickWatch watch;
        EXPECT_EQ(Play(watch, item.frames), item.blocked) << item.what;
    }
}

TEST(HeldStickWatch, StartsAfreshAfterAReset) {
    HeldStickWatch watch;
    EXPECT_TRUE(Play(watch, {{0, Vec3(0)}, {1.5f, Vec3(0)}}));
    watch.Reset();
    // The first update after a reset only marks the new start, at 2, so the leader counts as
    // blocked again at 3.
    EXPECT_FALSE(watch.Update(2, Vec3(0)));
    EXPECT_TRUE(watch.Update(3, Vec3(0)));
}

}  // namespace Ostrevan::Testing
