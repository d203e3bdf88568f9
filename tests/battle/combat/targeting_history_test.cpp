#include "battle/model/units/targeting_history.h"

#include <gtest/gtest.h>

namespace Ostrevan::Ingame::Model {

namespace {

TEST(TargetingHistory, RecordsUnitsAcrossChunksAndForgetsAReusedKey) {
    TargetingHistory history;
    std::vector<HistoryUnit*> units;
    for (int i = 0; i < 200; ++i) units.push_back(history.MakeUnit());
    EXPECT_EQ(units.front()->GetKey(), 1);

    HistoryRecorder& recorder = *history.MakeRecorder();
    recorder.Record(units[3]);
    recorder.Record(units[130]);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(recorder.IsRecorded(units[i]), i == 3 || i == 130) << i;
    // From the far chunks back to the near ones, as a search asks.
    for (int i = 199; i >= 0; --i) EXPECT_EQ(recorder.IsRecorded(units[i]), i == 3 || i == 130) << i;

    // The low key comes back first, though it was freed last.
    units[130]->Destroy();
    units[3]->Destroy();
    HistoryUnit* reborn = history.MakeUnit();
    EXPECT_EQ(reborn->GetKey(), 4);
    EXPECT_FALSE(recorder.IsRecorded(reborn));
    EXPECT_TRUE(recorder.HasRecorded());
    EXPECT_EQ(history.MakeUnit()->GetKey(), 131);
    EXPECT_FALSE(recorder.HasRecorded());
}

// A clear reaches every chunk that a bit was set in, whether it remembers them or, past its room for them, walks the
// whole chain.
TEST(TargetingHistory, AClearForgetsEveryRecordedUnitHoweverManyChunksTheySpan) {
    TargetingHistory history;
    std::vector<HistoryUnit*> units;
    for (int i = 0; i < 640; ++i) units.push_back(history.MakeUnit());
    HistoryRecorder& recorder = *history.MakeRecorder();
    const std::vector<std::vector<int>> cases = {
        {5}, {5, 6, 70}, {600, 5, 300, 130}, {10, 100, 200, 300, 400, 500}, {639, 1, 639}};
    for (const std::vector<int>& recorded : cases) {
        for (int slot : recorded) recorder.Record(units[slot]);
        recorder.ClearRecord();
        EXPECT_FALSE(recorder.HasRecorded());
        for (int i = 0; i < 640; ++i) ASSERT_FALSE(recorder.IsRecorded(units[i])) << i << " after " << recorded[0];
    }
    recorder.Record(units[70]);
    EXPECT_TRUE(recorder.IsRecorded(units[70]));
    EXPECT_FALSE(recorder.IsRecorded(units[71]));
}

TEST(TargetingHistory, ADestroyedRecorderComesBackEmptyAndOnlyAfterTheNextKey) {
    TargetingHistory history;
    HistoryUnit* unit = history.MakeUnit();
    HistoryRecorder* first = history.MakeRecorder();
    first->Record(unit);
    first->Destroy();
    EXPECT_NE(history.MakeRecorder(), first);

    history.MakeUnit();
    EXPECT_EQ(history.MakeRecorder(), first);
    EXPECT_FALSE(first->IsRecorded(unit));
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
