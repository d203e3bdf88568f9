/*
 * Covers filling a board from its map and emptying it again. Make builds the board and Populate
 * fills it in one go, while the first test runs the sliced terrain coroutine and adds the attached
 * presets itself. The results are read as terrain and attached units, the room's cell count and
 * the path.
 */
#include "core/coroutine_timer.h"
#include "mapeditor/board_fixture.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using BlockType = Setting::MapBlockSetting::BlockType;

TEST_F(BoardTest, TheSlicedPopulationLaysWhatTheWholeOneDoes) {
    Testing::MapRows rows = BoardRows;
    // Text rows 6 and 7 are z = 2 and z = 1. They become solid wall here, and the population still
    // has to leave a corridor through them.
    rows[6] = rows[7] = "#########";
    Make(rows);
    bool done = false;
    // The coroutine takes what it needs as parameters, since captures would live in the lambda
    // object and not in the coroutine's frame.
    auto step = [](UseMapBoard& b, Setting::UseMapSettingData* data, bool& flag) -> Task {
        co_await b.MakeInitTerrainUnitsAsync(data, true, nullptr);
        flag = true;
    };
    Node::Create("Runner")->AddComponent<Component>()->StartStep(step(*board, settingData, done));
    RunFrames(3);
    ASSERT_TRUE(done);
    // The coroutine lays the terrain only; the attached presets are added once it has finished.
    board->MakePresetAttachedUnit_WyvelSelector(settingData);
    board->MakePresetAttachedUnit_WaveBase(settingData);
    EXPECT_NE(Terrain(4, 1), nullptr) << "The corridor";
    EXPECT_NE(Terrain(1, 5), nullptr);
    EXPECT_EQ(Block(4, 3)->GetDist(), 3);
    EXPECT_EQ(board->GetBossRoom()->GetRoomBlockCount(), 25);
    EXPECT_TRUE(board->GetPathMngr()->HasPath());
}

TEST_F(BoardTest, TheWaveBaseIsSnappedToItsCellAndTheRoomKnowsItsCentre) {
    Make();
    // The anchor is moved off its cell's centre before Populate reads it; the wave base must still
    // stand exactly at the centre of (4, 5).
    settingData->waveBasePos->SetPosition(settingData->waveBasePos->Position() + Vec3(0.3f, 0, -0.2f));
    Populate();
    UseMapUnit* waveBase = board->GetWaveBase();
    ASSERT_NE(waveBase, nullptr);
    EXPECT_EQ(waveBase->GetPos().x, map->GetBlockCenter_x(4));
    EXPECT_EQ(waveBase->GetPos().z, map->GetBlockCenter_z(5));
    EXPECT_EQ(board->GetUnitMngr()->GetBossRoomCenterUnit(), waveBase);
    EXPECT_TRUE(map->GetBlock(4, 5)->IsNoSaveBlockType()) << "The room's cells stay out of the saved texts";
    EXPECT_FALSE(map->GetBlock(2, 3)->IsNoSaveBlockType()) << "but not its ring";
}

TEST_F(BoardTest, AResetEmptiesTheBoardForANewPopulation) {
    Make();
    Populate();
    ASSERT_NE(Tap(spikes, 2, 2), nullptr);
    board->ResetBoard(false);
    EXPECT_FALSE(board->IsDataLoaded());
    EXPECT_EQ(board->GetModeMaker(), nullptr);
    EXPECT_EQ(Attached(2, 2), nullptr);
    EXPECT_EQ(Terrain(1, 1), nullptr);
    EXPECT_FALSE(board->GetPathMngr()->HasPath());

    Populate();
    EXPECT_NE(Terrain(1, 1), nullptr);
    // The trap placed before the reset must not come back with the new population.
    EXPECT_EQ(Attached(2, 2), nullptr);
    EXPECT_EQ(board->GetBossRoom()->GetRoomBlockCount(), 25);
    EXPECT_TRUE(board->GetPathMngr()->HasPath());
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
