/*
 * Checks the authored map: its blocks, floors and slopes, the forms it is stored in, the pieces
 * that show it, and the records that go with it. Many tests write a small map as rows of signs and
 * look at it again after an edit or a round trip, either through Blocks, which reads the whole
 * grid, or through Pieces, which reads the nodes under one block. In block coordinates z counts
 * from the last row of the text upward, so block 0,0 is the first sign of the last row.
 */
#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/map_json_util.h"
#include "battle/setup/records/minimap_data.h"
#include "battle/setup/records/theme_changer.h"
#include "core/trap_pos_text.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/templates.h"
#include "support/test_map.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::Setting {
namespace {

using BlockType = MapBlockSetting::BlockType;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::MakeTestMap;

class MapSettingTest : public Testing::WorldTest {
protected:
    // Lists the byte and the final floor of each block, column by column, so that two maps can be
    // compared in one check. It reads the blocks themselves and must not be called while the map
    // holds only its compact form, for which GetBlock gives null.
    static std::vector<std::pair<int, FloorInfo>> Blocks(MapSetting* map) {
        std::vector<std::pair<int, FloorInfo>> blocks;
        for (int x = 0; x < map->blockCount_x; ++x) {
            for (int z = 0; z < map->blockCount_z; ++z) {
                blocks.emplace_back(map->GetBlock(x, z)->ConvertToByte(), map->GetBlock(x, z)->_finalFloorInfo);
            }
        }
        return blocks;
    }

    // Gives the map one template for each kind of piece that the tests look for. The short names
    // come back in the text from Pieces and tell which slot of the maker was used, so this has to
    // run before pieces are read.
    static void Dress(MapSetting* map) {
        MapBlockMaker* maker = Node::Create("Theme")->AddComponent<MapBlockMaker>();
        maker->ground_Normal = Templates::Create("ground");
        maker->wall_1 = Templates::Create("side");
        maker->wall_2_1 = Templates::Create("outer");
        maker->wall_5 = Templates::Create("inner");
        maker->underneath = Templates::Create("column");
        maker->ground_Normal_Slope_1_of_2 = Templates::Create("ramp");
        map->ChangeMapBlockMaker(maker, true);
    }

    // Each piece as its name, its turn and its height.
    static std::vector<std::string> Pieces(const Node* parent) {
        std::vector<std::string> pieces;
        for (const Node* child : parent->Children()) {
            if (!child->IsActive()) continue;
            // The columns under a raised floor hang below a node of their own. That node is left
            // out and its children are listed in its place.
            if (child->Name() == "Underneath") {
                std::ranges::copy(Pieces(child), std::back_inserter(pieces));
            } else {
                pieces.push_back(
                    fmt::format("{} {} {}", child->Name(), RoundToInt(child->LocalEuler().y), child->Position().y));
            }
        }
        return pieces;
    }
    static std::vector<std::string> Pieces(MapSetting* map, int x, int z) {
        return Pieces(map->GetBlock(x, z)->node());
    }
};

TEST_F(MapSettingTest, BlocksSurviveTheCompactForm) {
    MapSetting* map = MakeTestMap({"..#", ".o>", "1B.", "...", "2.^", "..."});
    map->ChangeTrapOnOffData(1, 1, true);
    const auto before = Blocks(map);
    map->ConvertBlocksToBytes();
    EXPECT_EQ(map->GetBlock(0, 0), nullptr);
    // Read upward, the floors of column 0 are 0 2 0 1 0 0. The zeros at both ends are cut off,
    // which leaves 2 0 1 from index 1.
    EXPECT_EQ(map->_blockByteArrs[0].nonZeroFloorStartIndex, 1);
    EXPECT_THAT(map->_blockByteArrs[0].nonZeroFloors, ElementsAre(2, 0, 1));

    // Both values are spoiled by hand, so that the right ones further down can only come from the
    // conversion. Converting a second time has to leave the restored blocks as they are.
    map->_maxFloor = 0;
    map->_hasSlope = false;
    map->ConvertBytesToBlocks();
    map->ConvertBytesToBlocks();
    EXPECT_EQ(Blocks(map), before);
    EXPECT_EQ(map->GetMaxFloor(), 2);
    EXPECT_TRUE(map->HasSlope());
}

TEST_F(MapSettingTest, ACompactFormThatDoesNotFitIsRefusedWhole) {
    MapSetting* map = MakeTestMap({"..", ".."});
    // The map has two rows, but the second column brings only one byte. The first column would fit
    // by itself, and still none of it may be taken over.
    map->_blockByteArrs = {{{0, 0}, {}, 0}, {{0}, {}, 0}};
    map->ConvertBytesToBlocks();
    EXPECT_EQ(map->GetBlock(0, 0)->_finalType, BlockType::Ground);
    EXPECT_TRUE(log.Has("do not fill its grid"));
}

TEST_F(MapSettingTest, TextsCarryALayoutToAnotherPivotAndSkipWhatIsDamaged) {
    MapSetting* from = MakeTestMap({"1.#", "#>#"});
    from->ChangeTrapOnOffData(1, 1, true);
    MapSetting* to = MakeTestMap({"###", "###"});
    // The text is read in pairs. The first pair has a part that is no number, 99 99 lies outside
    // the map and the 7 at the end has no partner. The real pairs between them must still be read
    // in step.
    to->ApplyBlockTypeString(BlockType::Ground, "x 1 99 99 " + from->GetBlockTypeString(BlockType::Ground, 0, 0) + " 7",
                             1, 0);
    to->ApplyTrapOnOffString(from->GetTrapOnOffString(0, 0), 1, 0);
    to->ApplyBlockFloorString(from->GetBlockFloorString(0, 0), 1, 0);
    to->ApplyBlockSlopeString(from->GetBlockSlopeString(0, 0), 1, 0);

    // Written from pivot 0,0 and read at pivot 1,0, the layout moves one column to the right, and
    // its last column no longer fits on the map.
    MapSetting* expected = MakeTestMap({"#1.", "##>"});
    expected->ChangeTrapOnOffData(2, 1, true);
    EXPECT_EQ(Blocks(to), Blocks(expected));
    EXPECT_TRUE(to->HasFloors() && to->HasSlope());

    // A floor text replaces the floors that were there, so one whose only entry is damaged leaves
    // the map flat.
    to->ApplyBlockFloorString("1 2 junk", 1, 0);
    EXPECT_FALSE(to->HasFloors());
    to->ApplyBlockSlopeString("0 0 0 2 1", 0, 0);
    const FloorInfo& pieceOfNothing = to->GetBlock(0, 0)->_finalFloorInfo;
    const FloorInfo& ramp = to->GetBlock(2, 0)->_finalFloorInfo;
    // A slope without pieces has no step to measure by, yet the comparison must give an answer,
    // and the two directions must not contradict each other.
    EXPECT_FALSE(pieceOfNothing.IsHigherOrEqualFloor(&ramp));
    EXPECT_TRUE(ramp.IsHigherOrEqualFloor(&pieceOfNothing));
}

// A layout and its castle go to a file and come back onto another map, where the castle stands on its block.
TEST_F(MapSettingTest, AMapRecordCarriesTheLayoutAndTheCastleThroughAFile) {
    struct Marker : MapJsonUtil::IPosData {
        int GetBlockX() const override { return 2; }
        int GetBlockZ() const override { return 1; }
        int GetRotationCount() const override { return 1; }
    } castle;
    MapSetting* from = MakeTestMap({"1.#", "#>o"});
    from->ChangeTrapOnOffData(1, 1, true);
    // The pivot is a position in the world, here the center of block 0,0. Applying the record with
    // the same pivot is what brings each block back to its own place.
    const Vec3 pivot{from->GetBlockCenter_x(0), 0, from->GetBlockCenter_z(0)};
    const std::optional<MapJson> made = MapJsonUtil::MakeJsonFromMapSetting(from, pivot, &castle, nullptr);
    ASSERT_TRUE(made);
    // The null passed as the last marker leaves this text empty.
    EXPECT_EQ(made->hero, "");

    const TempFolder folder;
    const Path file = folder.path() / "map.json";
    ASSERT_TRUE(made->SaveToFile(file));
    const std::optional<MapJson> loaded = MapJson::LoadFromFile(file);
    ASSERT_TRUE(loaded);
    MapSetting* to = MakeTestMap({"###", "###"});
    MapJsonUtil::ApplyJsonToMapSetting(&*loaded, to, pivot);
    EXPECT_EQ(Blocks(to), Blocks(from));

    DefenseSetting* defense = Node::Create("Defense")->AddComponent<DefenseSetting>();
    defense->castlePos = Node::Create("Castle");
    MapJsonUtil::ApplyJsonToDefenseSetting(&*loaded, defense, to, pivot);
    EXPECT_EQ(defense->castlePos->Position().x, to->GetBlockCenter_x(2));
    EXPECT_EQ(defense->castlePos->Position().z, to->GetBlockCenter_z(1));
    // The dot product of two equal unit quaternions is 1, so this compares the whole turn and
    // allows for rounding.
    EXPECT_NEAR(glm::dot(defense->castlePos->Rotation(), TrapRotConverter::GetRotationCountToQuaternion(1)), 1, 1e-6f);

    // A file that is not there and one that breaks off in the middle both give no record at all,
    // not a partly filled one.
    EXPECT_FALSE(MapJson::LoadFromFile(folder.path() / "none.json"));
    Files::Replace(file, "{\"ground\": ");
    EXPECT_FALSE(MapJson::LoadFromFile(file));
}

TEST_F(MapSettingTest, SlopesClimbAndTheSummaryFollows) {
    MapSetting* map = MakeTestMap({"."}, 2);
    // Floor 1, piece 2 of 2, climbing toward Top. The piece runs from height 1.5 to 2, so its
    // middle, which lies at the origin, is 1.75 high.
    const FloorInfo target{1, 2, 2, BorderDir::Top};
    map->SetFloorSlope(0, 0, &target);
    EXPECT_EQ(map->GetBlock(0, 0)->_finalFloorInfo, target);
    EXPECT_FLOAT_EQ(map->GetPosY(kZero3), 1.75f);

    // One step up from the last piece leads onto the flat floor 2. One step down from there, on a
    // slope of three, is piece 3 above floor 1. The highest floor is then 1, because a slope
    // counts by the floor it starts from.
    map->SlopeUp(0, 0, 2, BorderDir::Top);
    EXPECT_EQ(map->GetMaxFloor(), 2);
    EXPECT_FALSE(map->HasSlope());
    map->SlopeDown(0, 0, 3, BorderDir::Left);
    EXPECT_EQ(map->GetMaxFloor(), 1);
    EXPECT_TRUE(map->HasSlope());
    map->SetFloorSlope(0, 0, nullptr);
    EXPECT_FALSE(map->HasFloors() || map->HasSlope());
}

TEST(FloorInfoTest, BlocksConnectWhereTheirSurfacesMeet) {
    constexpr int kUpX = BorderDir::Right;
    // An info holds the floor, the number of pieces, which piece it is and where it climbs to.
    // Blocks connect where the heights at their shared edge agree: piece 1 of 3 ends at 1/3, where
    // piece 2 of 3 begins, but piece 2 of 2 begins at 1/2. Two equal slopes that climb along the
    // edge agree over its whole length.
    const struct {
        FloorInfo west, east;
        bool connected;
    } cases[] = {
        {{0}, {0}, true},
        {{0}, {1}, false},
        {{0}, {0, 3, 1, kUpX}, true},
        {{0}, {0, 3, 2, kUpX}, false},
        {{0}, {0, 3, 1, BorderDir::Left}, false},
        {{0, 3, 1, kUpX}, {0, 3, 2, kUpX}, true},
        {{0, 3, 1, kUpX}, {0, 2, 2, kUpX}, false},
        {{0, 2, 1, kUpX}, {0, 2, 1, kUpX}, false},
        {{0, 2, 1, BorderDir::Top}, {0, 2, 1, BorderDir::Top}, true},
        {{0, 2, 2, kUpX}, {0, 2, 2, BorderDir::Left}, true},
        {{0, 2, 2, kUpX}, {1}, true},
        {{0, 2, 1, kUpX}, {1}, false},
        {{0, 2, 2, kUpX}, {1, 3, 1, kUpX}, true},
    };
    int index = 0;
    for (const auto& [west, east, connected] : cases) {
        SCOPED_TRACE(index++);
        // Asked from either side, the same pair must get the same answer.
        EXPECT_EQ(FloorInfo::IsConnectedBlock(BorderDir::Right, &west, &east), connected);
        EXPECT_EQ(FloorInfo::IsConnectedBlock(BorderDir::Left, &east, &west), connected);
    }
}

TEST_F(MapSettingTest, RaysPickTheFirstFloorTheyMeet) {
    MapSetting* map = MakeTestMap({".2."}, 2);
    Vec3 hit;
    // This ray falls as fast as it moves along x. It is still 3 high at x = -1, where block 0
    // ends, and comes down to floor 2 at x = 0. Its direction is not of unit length.
    EXPECT_EQ(map->GetHitBlockData({-4, 6, 0}, {1, -1, 0}, hit), map->GetBlock(1, 0));
    EXPECT_LT(Distance(hit, Vec3(0, 2, 0)), 1e-5f);
    EXPECT_EQ(map->GetHitBlockData({-2, 6, 0}, -kUp, hit), map->GetBlock(0, 0));
    EXPECT_EQ(map->GetHitBlockData({-9, 6, 0}, kRight, hit), nullptr);
    // Casting such values to int is undefined in C++, so they have to be turned away before any
    // cast.
    for (const float pos : {INFINITY, -INFINITY, NAN, 1e30f}) EXPECT_EQ(map->GetBlockIdForPos(true, pos), -1);
}

TEST_F(MapSettingTest, PiecesFollowTheNeighbours) {
    MapSetting* map = MakeTestMap({"..2#", "####", "####"});
    Dress(map);
    // This wall has no open ground beside it or at a corner, so it gets no piece.
    EXPECT_THAT(Pieces(map, 0, 0), IsEmpty());
    EXPECT_THAT(Pieces(map, 0, 1), ElementsAre("side 0 0"));
    EXPECT_THAT(Pieces(map, 3, 2), ElementsAre("side 270 0"));
    // Block 3,1 meets the open block 2,2 only at a corner, which calls for the inner piece, while
    // 3,2 has it right beside and gets a side.
    EXPECT_THAT(Pieces(map, 3, 1), ElementsAre("inner 270 0"));
    EXPECT_THAT(Pieces(map, 2, 2), ElementsAre("column 0 0", "column 0 1", "ground 0 2"));

    map->ChangeBlockType(1, 1, BlockType::Ground);
    map->SlopeUp(1, 1, 2, BorderDir::Right);
    map->FloorDown(2, 2);
    map->ChangeTrapOnOff(2, 2, true);
    // One call for block 1,1 has to redraw the blocks around it as well. Block 0,1 now has ground
    // on two sides and becomes an outer corner. Block 2,2 touches 1,1 only at a corner; it is one
    // floor lower and its ground piece is gone.
    map->ApplyBlockChangeToView(1, 1);
    EXPECT_THAT(Pieces(map, 0, 1), ElementsAre("outer 0 0"));
    EXPECT_THAT(Pieces(map, 1, 1), ElementsAre("ramp 90 0"));
    EXPECT_THAT(Pieces(map, 2, 2), ElementsAre("column 0 0"));

    RunFrames();
    // The reset shows the map as it was first written, so the edits above are undone.
    RunToEnd(map->ResetAllBlockViewsAsync(nullptr));
    EXPECT_THAT(Pieces(map, 0, 1), ElementsAre("side 0 0"));
    EXPECT_THAT(Pieces(map, 2, 2), ElementsAre("column 0 0", "column 0 1", "ground 0 2"));
}

TEST_F(MapSettingTest, APieceThatIsUsedAgainKeepsItsSize) {
    MapSetting* map = MakeTestMap({"."});
    map->tileLen_x = map->tileLen_z = 3;
    Dress(map);
    const Node* piece = map->GetBlock(0, 0)->_sideBorder;
    map->GetBlock(0, 0)->DestroyBorder(map->mapBlockMaker);
    RunFrames();
    map->UpdateAllBlockViews();
    // It must be the very same node. A new piece would have the right size anyway, and the check
    // of the scale would say nothing about reuse.
    ASSERT_EQ(map->GetBlock(0, 0)->_sideBorder.get(), piece);
    EXPECT_EQ(piece->LocalScale(), kOne3);
}

TEST_F(MapSettingTest, ABossRoomIsWalledInAndKeptOutOfTheTexts) {
    MapSetting* map = MakeTestMap({"....", "....", "...."});
    // The room spans x from -1 to 2 and z from 0 to 2, with its opening at 2,1. The column at -1
    // lies off the map, so the range read back starts at 0.
    map->SetBossRoomWallData(-1, 2, 0, 2, 2, 1);
    EXPECT_EQ(Blocks(map), Blocks(MakeTestMap({"###.", "BB..", "###."})));
    int min_x, max_x, min_z, max_z;
    ASSERT_TRUE(map->TryGetBossRoomWallRange(min_x, max_x, min_z, max_z));
    EXPECT_THAT((std::vector{min_x, max_x, min_z, max_z}), ElementsAre(0, 2, 0, 2));
    map->SetBossRoomWall(-1, 2, 0, 2, 2, 1);
    // Four ground blocks are left, but the text holds three pairs: the opening at 2,1 is ground
    // and still counts as part of the room.
    EXPECT_EQ(map->GetBlockTypeString(BlockType::Ground, 3, 2), "0 0 0 1 0 2");
}

TEST_F(MapSettingTest, MapDataKeepsTheReferencesThatItCannotNumber) {
    MapData* data = Node::Create("Data")->AddComponent<MapData>();
    Node* inside = data->monsterRoot = Node::Create("Inside");
    Node* outside = data->leaderStartPos = Node::Create("Outside");
    ClassToId<Node> objs(false);
    ClassToId<FieldMob> fieldMobs(false);
    ClassToId<FieldMobShuffler> shufflers(false);
    // Only this node gets a number. Encoding moves the reference to it into the bytes and clears
    // the field, and decoding needs the array from the same numbering to find it again. The node
    // that has no number has to stay in its field throughout.
    objs.Add(inside);

    FromToByte encoded = data->EncodeObjs(objs, fieldMobs, shufflers);
    EXPECT_EQ(encoded.buffer().size(), 32u);
    EXPECT_EQ(data->monsterRoot, nullptr);
    data->DecodeObjs(&encoded, objs.ToArray<Handle<Node>>(), {nullptr}, {nullptr});
    EXPECT_EQ(data->monsterRoot, inside);
    EXPECT_EQ(data->leaderStartPos, outside);
}

TEST_F(MapSettingTest, AThemeReplacesTemplatesSlotBySlot) {
    // A stage with map data and nothing else, so the change of theme has to cope with null for the
    // other parts.
    struct Stage final : IThemedStage {
        MapData* GetFirstMapData() const override { return data; }
        Node* GetPortalDataRoot() const override { return nullptr; }
        UseMapSettingData* GetUseMapSettingData() const override { return nullptr; }
        MapSetting* GetMapSetting() const override { return nullptr; }
        MapData* data = Node::Create("Data")->AddComponent<MapData>();
    } stage;
    Node *wolf = Templates::Create("Wolf"), *bat = Templates::Create("Bat"), *yeti = Templates::Create("Yeti");
    stage.data->monsterRoot = Node::Create("Monsters");
    FieldMob* mob = stage.data->monsterRoot->AddComponent<FieldMob>();
    mob->unitPrefab.prefabs = {wolf, bat};

    ThemeChanger* changer = Node::Create("Changer")->AddComponent<ThemeChanger>();
    // A slot of one theme answers to the same slot of the other. The wolf is in slot 0, where the
    // second theme has the yeti. The bat is in slot 1, which the second theme leaves empty, so the
    // bat stays.
    for (const std::vector<Handle<Node>>& slots : {std::vector<Handle<Node>>{wolf, bat}, {yeti, nullptr}}) {
        changer->_themes.push_back(Node::Create("Theme")->AddComponent<ThemeObjSet>());
        changer->_themes.back()->objPrefabs = slots;
    }
    changer->_themeIndex = 1;
    changer->ChangeTheme(&stage);
    EXPECT_EQ(mob->unitPrefab.prefabs[0], yeti);
    EXPECT_EQ(mob->unitPrefab.prefabs[1], bat);
}

TEST_F(MapSettingTest, TheMinimapsBossRoomTurnsWithTheWaveBase) {
    MinimapData minimap;
    // The room lies two blocks ahead of the base in z. Turned to the right this becomes two blocks
    // in x, and from the base at 8,2 it leads to 10,2.
    minimap.defaultWaveBaseBlock = {5, 5};
    minimap.defaultBossRoomBlocks = {{5, 7}};
    EXPECT_THAT(minimap.GetBossRoomBlocks(8, 2, MinimapData::GetRotIndex(kRight)),
                ElementsAre(MinimapData::BlockId{10, 2}));
}

}  // namespace
}  // namespace Ostrevan::Ingame::Setting
