// The parts of the battle's panels and results that no battle in the content reaches.
#include <gtest/gtest.h>

#include "battle/ui/panels/sprinter_on_result.h"
#include "battle/ui/results/number_changer.h"
#include "engine/scene/world.h"

namespace Ostrevan::Testing {

namespace {

using namespace Ingame::UI;

TEST(SprintTime, ShowsHoursOnlyWhenThereAreSome) {
    // 3599 and 3600 stand on either side of the first hour. Minutes are padded only behind an
    // hour: 3725 is 1 hour, 2 minutes and 5 seconds.
    const std::pair<int, const char*> cases[] = {
        {5, "0:05"}, {75, "1:15"}, {3599, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SprinterOnResult::GetTimeText(seconds), text);
}

TEST(CountUp, ACountThatEndsAtOnceMayStartTheNextWhichCanStillBeStopped) {
    World world;
    auto* changer = Node::Create("Number")->AddComponent<NumberChanger>();
    int finished = 0;
    changer->ResetNum(10, 10);
    changer->SetChangeTo(
        10,
        [&] {
            // Runs inside the outer SetChangeTo, as 10 to 10 leaves nothing to count. The outer
            // call must not write over the new target of 50 on its way out.
            changer->SetChangeTo(
                50, [&] { ++finished; }, true);
        },
        true);
    EXPECT_EQ(changer->GetTargetNum(), 50);

    // Replaces the count to 50, whose end would add 1, and waits for StartChanging: a second of
    // frames finishes nothing, and afterwards only the 10 is added.
    changer->SetChangeTo(
        70, [&] { finished += 10; }, false);
    for (int frame = 0; frame < 60; ++frame) world.RunFrame(1.0f / 60);
    EXPECT_EQ(finished, 0);
    changer->StartChanging();
    for (int frame = 0; frame < 60; ++frame) world.RunFrame(1.0f / 60);
    EXPECT_EQ(finished, 10);
}

}  // namespace
}  // namespace Ostrevan::Testing
