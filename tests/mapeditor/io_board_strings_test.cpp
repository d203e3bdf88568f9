#include "mapeditor/handler/use_map_working_data.h"
#include "mapeditor/io_map_fixture.h"
#include "player/custom_map.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Placed = EditorStage::Placed;

// Every case runs through the plain load and the time-sliced one.
class BoardStringsTest : public UserMapTest, public testing::WithParamInterface<bool> {
protected:
    void Open(EditorStage& stage) { stage.Load(1, GetParam()); }

    // The player's saved map, as the data manager would keep it.
    void SaveRecord(std::string ground, std::string deathFall, std::string trap, int theme = 1) {
        CustomMap map;
        map.type = 1;
        map.version = "0.0.2";
        map.theme = theme;
        map.ground = std::move(ground);
        map.deathFall = std::move(deathFall);
        map.trap = std::move(trap);
        user().maps = {map};
    }

    EditorStage first{"First"};
};

TEST_P(BoardStringsTest, ABoardWithNothingPlacedWritesOnlyTheWaveBaseAndTheStagesFloors) {
    Open(first);
    EXPECT_EQ(first.io->GetTrapString(first.map, first.board.get()), "0 0 401 0");
    EXPECT_EQ(first.io->GetFloorString(first.map), "-1 -1 5 5 2");
    EXPECT_EQ(first.io->GetSlopeString(first.map), "-2 5 1 1 1");
    // The castle on (6, 2) turned once, the hero on (5, 2).
    EXPECT_EQ(first.io->GetCastleString(first.map, first.board.get()), "-4 4 0 1");
    EXPECT_EQ(first.io->GetHeroString(first.map, first.board.get()), "-3 4 0 0");
    // The first visit is kept as the layout to compare with.
    EXPECT_TRUE(UseMapWorkingData::instance()->HasInitData());
    EXPECT_FALSE(first.io->IsUseMapChanged(1, first.map, first.board.get()));
}

TEST_P(BoardStringsTest, TheWorkingCopyOfABoardRebuildsTheSameBoardOnAnotherStage) {
    Open(first);
    for (const auto& [x, z, turns] : {std::tuple{5, 3, 0}, {6, 4, 1}, {4, 2, 2}, {3, 3, 3}})
        ASSERT_TRUE(first.board->MakeSavedUnit(first.TrapMaker(), x, z, turns, nullptr));
    EXPECT_TRUE(first.io->IsUseMapChanged(1, first.map, first.board.get()));
    bool written = false;
    first.io->WriteWorkingData(1, first.map, first.board.get(), [&] { written = true; });
    ASSERT_TRUE(written);
    const UseMapWorkingData::DataSet copy = UseMapWorkingData::instance()->GetDataSet();
    EXPECT_EQ(copy.trap, "-4 2 406 1 -3 3 406 0 -2 4 406 2 -1 3 406 3 0 0 401 0");

    // The working copy comes before a saved map. The second stage's castle was authored elsewhere; the copy puts it
    // where the first board had it.
    SaveRecord(copy.ground, "", "-3 3 406 2");
    EditorStage second("Second");
    second.defense->castlePos->SetPosition({second.map->GetBlockCenter_x(3), 0, second.map->GetBlockCenter_z(2)});
    second.defense->castlePos->SetRotation({});
    Open(second);
    EXPECT_EQ(second.Units(), first.Units());
    EXPECT_EQ(second.map->GetBlock(3, 1)->GetFloor(), 2);
    EXPECT_EQ(second.io->GetFloorString(second.map), copy.floor);
    EXPECT_EQ(second.io->GetSlopeString(second.map), copy.slope);
    EXPECT_EQ(second.Types(), first.Types());
    EXPECT_EQ(second.io->GetTerrainString(Setting::MapBlockSetting::BlockType::Ground, second.map), copy.ground);
    EXPECT_EQ(second.io->GetTerrainString(Setting::MapBlockSetting::BlockType::DeathFall, second.map), copy.deathFall);
    EXPECT_EQ(second.io->GetTrapString(second.map, second.board.get()), copy.trap);
    EXPECT_EQ(second.io->GetCastleString(second.map, second.board.get()), copy.castle);
    EXPECT_EQ(second.io->GetHeroString(second.map, second.board.get()), copy.hero);

    // Once the player has left the editor, it opens the saved map again.
    UseMapWorkingData::instance()->ClearWorkingData();
    EditorStage third("Third");
    Open(third);
    EXPECT_THAT(third.Units(), UnorderedElementsAre(Placed{5, 3, 406, 2}, Placed{2, 6, 401, 0}));
}

TEST_P(BoardStringsTest, ASavedMapIsOpenedWithoutAWorkingCopyAndComparedWithTheBoard) {
    Open(first);
    const std::string ground = first.io->GetTerrainString(Setting::MapBlockSetting::BlockType::Ground, first.map);
    SaveRecord(ground, "-5 1", "-3 3 406 0 0 0 401 0", 0);

    // A saved map keeps no floors: the stage's own floor 2 is flattened.
    EditorStage second("Second");
    Open(second);
    EXPECT_THAT(second.Units(), UnorderedElementsAre(Placed{5, 3, 406, 0}, Placed{2, 6, 401, 0}));
    EXPECT_EQ(second.Types(), first.Types());
    EXPECT_EQ(second.map->GetBlock(3, 1)->GetFloor(), 0);
    EXPECT_FALSE(second.io->IsUseMapChanged(1, second.map, second.board.get()));

    ASSERT_TRUE(second.board->MakeSavedUnit(second.TrapMaker(), 6, 4, 1, nullptr));
    EXPECT_TRUE(second.io->IsUseMapChanged(1, second.map, second.board.get()));
}

TEST_P(BoardStringsTest, BadRecordsInAStoredMapAreSkippedOneByOne) {
    // Good traps on (5, 3) and (6, 4); then turns of -1, 4 and 1000000, an id without a maker, a piece that is no
    // number, a block outside the grid and a record cut short.
    // A block texts' piece left over is ignored, and a block listed as ground and as death fall ends a death fall.
    Open(first);
    const std::string ground = first.io->GetTerrainString(Setting::MapBlockSetting::BlockType::Ground, first.map);
    SaveRecord(ground + " 1 5 7", "1 5 -9",
               "-3 3 406 0 -4 2 406 3 -3 2 406 -1 -3 1 406 4 -2 1 406 1000000 -2 2 999 0 -1 x 406 0 "
               "-50 2 406 0 2147483647 -2147483648 406 0 -1 1 406");
    EditorStage second("Second");
    Open(second);
    EXPECT_THAT(second.Units(), UnorderedElementsAre(Placed{5, 3, 406, 0}, Placed{6, 4, 406, 3}, Placed{2, 6, 401, 0}));
    EXPECT_EQ(second.Types()[7], "#o......#");
}

TEST_P(BoardStringsTest, ARecordOfAnotherVersionOrKindIsNoSavedMap) {
    SaveRecord("", "", "-3 3 406 0");
    user().maps[0].version = "0.0.1";
    Open(first);
    EXPECT_THAT(first.Units(), ElementsAre(Placed{2, 6, 401, 0}));
}

TEST_P(BoardStringsTest, DeletingTakesTheDefenceMapsAndTheWorkingCopy) {
    SaveRecord("", "", "");
    user().maps.push_back(user().maps[0]);
    user().maps[1].type = 2;
    UseMapWorkingData::instance()->SetWorkingData(1, 1, "", "", "", "", "", "", "", "", "");
    first.io->Delete();
    ASSERT_EQ(user().maps.size(), 1u);
    EXPECT_EQ(user().maps[0].type, 2);
    EXPECT_FALSE(UseMapWorkingData::instance()->HasData());
}

INSTANTIATE_TEST_SUITE_P(PlainAndTimeSliced, BoardStringsTest, testing::Bool());

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
