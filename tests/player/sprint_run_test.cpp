/*
 * Pins the byte form of a sprint run, its round trip through text, and the sample runs that other
 * tests send. Text that cannot be read whole has to give the empty run, never a partial one.
 */
#include <gmock/gmock.h>

#include "competitive/records/sprint_run.h"

namespace Ostrevan {

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

TEST(SprintRunTest, KeepsTheLayoutThatOtherPlayersRead) {
    const SprintRun run{{1.2345f, 0.99999f, 2}, 42.5f, true};
    // The time 42.5 is stored as 425000 ten-thousandths, low byte first (0x067C28), then the goal
    // flag and the length 6 in four bytes. Each progress value takes two bytes: 1.2345 is 123 and
    // 45, while 0.99999 rounds to 99 and 100 without a carry.
    EXPECT_THAT(SprintRunEncoder::Encode(run).buffer(),
                ElementsAre(0x28, 0x7C, 0x06, 0, 1, 6, 0, 0, 0, 123, 45, 99, 100, 200, 0));

    const SprintRun read = SprintRunEncoder::DecodeFromStr(SprintRunEncoder::EncodeToStr(run));
    EXPECT_THAT(read.progress, Pointwise(FloatNear(1e-4f), run.progress));
    EXPECT_FLOAT_EQ(read.endTime, 42.5f);
    EXPECT_TRUE(read.goalIn);
}

TEST(SprintRunTest, ADamagedRecordIsTheEmptyRun) {
    const std::vector<uint8_t> sound = SprintRunEncoder::Encode({{0.5f, 2}, 1.5f, true}).buffer();
    const auto with = [&](int index, uint8_t value) {
        std::vector<uint8_t> bytes = sound;
        bytes[index] = value;
        return FromToByte(bytes).ToStr();
    };
    // In turn: a negative time, a negative length, a huge length, and a length of 5 where only 4
    // bytes follow.
    std::vector<std::string> damaged = {"not base64!", with(3, 0x80), with(8, 0x80), with(8, 0x7F), with(5, 5)};
    for (size_t size = 0; size < sound.size(); ++size) {
        damaged.push_back(FromToByte(std::vector(sound.begin(), sound.begin() + size)).ToStr());
    }

    for (const std::string& text : damaged) {
        const SprintRun run = SprintRunEncoder::DecodeFromStr(text);
        EXPECT_TRUE(run.progress.empty() && run.endTime == 0 && !run.goalIn) << text;
    }
}

TEST(SprintRunTest, ATestRunReachesTheGoalOrDiesOnTheWay) {
    const SprintRun winner = SprintRun::MakeTestRun(2, 4, -1);
    EXPECT_THAT(winner.progress, ElementsAre(0.5f, 1, 1.5f, 2, 2));
    EXPECT_TRUE(winner.goalIn);

    const SprintRun loser = SprintRun::MakeTestRun(4, 5, 2.5f);
    // Each step adds 1/4 until 2.5 cuts the run after two steps; the last value is then stored
    // once more.
    EXPECT_THAT(loser.progress, ElementsAre(0.25f, 0.5f, 0.5f));
    EXPECT_EQ(loser.endTime, 2.5f);
    EXPECT_FALSE(loser.goalIn);

    EXPECT_EQ(SprintRun::MakeTestRun(100, 320, 0).progress.size(), 301u);
}

}  // namespace

}  // namespace Ostrevan
