/*
 * Checks how UseMapIO writes a map's terrain, floors and slopes as texts and how those are read
 * back, how it picks the saved map from a player's list, and how it marks the blocks a user may
 * change. Small grids drawn as rows of signs go in, and what comes out is compared as text or as
 * signs. The stored texts count from a pivot, so the tests that write them call SetPivot first.
 */
#include "battle/setup/records/map_setting.h"
#include "mapeditor/io/use_map_io.h"
#include "player/custom_map.h"
#include "support/test_map.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using BlockType = Setting::MapBlockSetting::BlockType;

class MapStringsTest : public Testing::WorldTest {
protected:
    // Puts the pivot on a block: the wave base's anchor as authored.
    void SetPivot(Setting::MapSetting* map, int x, int z) {
        Node* anchor = Node::Create("WaveBasePos");
        anchor->SetPosition({map->GetBlockCenter_x(x), 0, map->GetBlockCenter_z(z)});
        settings->waveBasePos = anchor;
        // InitPivot takes the anchor from the settings, so the anchor has to be placed and
        // assigned before this call.
        io->InitPivot(settings);
    }

    Setting::UseMapSettingData* settings = Node::Create("Stage")->AddComponent<Setting::UseMapSettingData>();
    UseMapIO* io = Node::Create("IO")->AddComponent<UseMapIO>();
};

TEST_F(MapStringsTest, BlocksAreStoredAsThePivotMinusTheBlockHighestColumnFirst) {
    Setting::MapSetting* map = Testing::MakeTestMap({"##", ".."});
    SetPivot(map, 1, 1);
    // With the pivot on (1, 1), ground block (1, 0) is stored as 0 1 and (0, 0) as 1 1; column 1
    // comes before column 0.
    EXPECT_EQ(io->GetTerrainString(BlockType::Ground, map), "0 1 1 1");
    EXPECT_EQ(io->GetTerrainString(BlockType::DeathFall, map), "");

    // The pivot stays where the wave base was authored when the anchor moves.
    settings->waveBasePos->SetPosition({});
    io->InitPivot(settings);
    int pivotX = -1, pivotZ = -1;
    io->GetPivotBlock(map, pivotX, pivotZ);
    EXPECT_EQ(pivotX, 1);
    EXPECT_EQ(pivotZ, 1);
    EXPECT_EQ(io->GetTerrainString(BlockType::Ground, nullptr), "");
}

TEST_F(MapStringsTest, FloorsAndSlopesGoAndComeBackThroughTheirTexts) {
    Setting::MapSetting* map = Testing::MakeTestMap({"2..", ".3^", "..."});
    SetPivot(map, 1, 1);
    const std::string floors = io->GetFloorString(map);
    const std::string slopes = io->GetSlopeString(map);
    EXPECT_EQ(floors, "1 0 0 -1 0 2 3 0");

    Setting::MapSetting* copy = Testing::MakeTestMap({"...", "...", "..."});
    // The copy must be given the pivot that the texts were written with, here (1, 1), or the
    // records would land on other blocks.
    copy->ApplyBlockFloorString(floors, 1, 1);
    copy->ApplyBlockSlopeString(slopes, 1, 1);
    EXPECT_EQ(copy->GetBlock(0, 2)->GetFloor(), 2);
    EXPECT_EQ(copy->GetBlock(1, 1)->GetFloor(), 3);
    EXPECT_EQ(copy->GetBlock(2, 1)->_finalFloorInfo.slopeDir, 1);
    EXPECT_EQ(io->GetSlopeString(copy), slopes);
}

TEST_F(MapStringsTest, OnlyAFirstLeagueMapOfThisVersionCountsAsSaved) {
    std::vector<CustomMap> maps(3);
    maps[0].type = 2;
    maps[0].version = "0.0.2";
    maps[1].type = 1;
    maps[1].version = "0.0.2 ";
    maps[2].type = 1;
    maps[2].version = "0.0.2";
    // The last map would match, yet the result is null: the first map of type 1 decides alone, and
    // the trailing space in its version fails the comparison.
    EXPECT_EQ(UseMapIO::FindSavedMap(maps), nullptr);
    maps[1].version = "0.0.2";
    EXPECT_EQ(UseMapIO::FindSavedMap(maps), &maps[1]);
    // A theme id of 0 falls back to 1; 3 comes back unchanged.
    EXPECT_EQ(UseMapIO::ReadThemeId(0), 1);
    EXPECT_EQ(UseMapIO::ReadThemeId(3), 3);
}

// 'B' boss room; the locks are read back as 'g' free for ground only, 't' for traps only, '+' for both, '.' neither.
std::vector<std::string> Locks(Setting::MapSetting* map) {
    std::vector<std::string> rows;
    for (int z = map->blockCount_z - 1; z >= 0; --z) {
        std::string row;
        for (int x = 0; x < map->blockCount_x; ++x) {
            const Setting::MapBlockSetting* block = map->GetBlock(x, z);
            const bool ground = block->CanUserChangeType(), trap = block->CanUserTrap();
            row += ground && trap ? '+' : ground ? 'g' : trap ? 't' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST_F(MapStringsTest, UserLocksFreeTheListedBlocksTheInitialTrapsAndTheBossRoom) {
    Setting::MapSetting* map = Testing::MakeTestMap({"......", "....B.", "......", "......"});
    io->SetNoChangeByUser(map, settings);
    EXPECT_THAT(Locks(map), testing::Each("++++++"));

    // A list none of whose blocks is in the grid locks nothing.
    settings->groundableBlocks = {{9, 9}, {0, 0}};
    settings->trapableBlocks = {{9, 9}};
    Node* initTrap = Node::Create("InitTrap");
    initTrap->SetPosition({map->GetBlockCenter_x(1), 0, map->GetBlockCenter_z(3)});
    settings->initTraps = {{nullptr, initTrap}};
    io->SetNoChangeByUser(map, settings);
    // Ground is free on the listed (0, 0) and on the boss room with the ring round it, columns 3
    // to 5 and rows 1 to 3. The trap list names no block in the grid, so traps stay free
    // everywhere.
    EXPECT_THAT(Locks(map), testing::ElementsAre("ttt+++", "ttt+++", "ttt+++", "+ttttt"));

    settings->trapableBlocks = {{5, 0}};
    io->SetNoChangeByUser(map, settings);
    // The locks are worked out afresh on each call. Now that (5, 0) is a real entry, traps are
    // left to that block, the initial trap's block (1, 3) and the boss room, while (0, 0) keeps
    // ground only.
    EXPECT_THAT(Locks(map), testing::ElementsAre(".t.+++", "...+++", "...+++", "g....t"));
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
