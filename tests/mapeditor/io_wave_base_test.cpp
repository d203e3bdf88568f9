#include "battle/setup/records/unit_view_data.h"
#include "core/trap_pos_text.h"
#include "mapeditor/io/use_map_io.h"
#include "support/test_map.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Setting::MapBlockSetting;
using BlockType = MapBlockSetting::BlockType;

constexpr int kWaveBaseId = 401;

// A 10 x 10 grid of one-unit blocks whose boss room spans columns 2 to 4 and rows 7 and 8, so that its walled range
// is columns 1 to 5 and rows 6 to 9, centred on block (3, 7). The wave base stands at (3, 7) turned three quarters,
// the Wyvel selector on (3, 8), one object of the room on (2, 8) and the trigger at the room's centre.
class WaveBasePosTest : public Testing::WorldTest {
protected:
    WaveBasePosTest() {
        map = Testing::MakeTestMap({
            "..........",  // z 9
            "..BBB.....",  // z 8
            "..BBB.....",  // z 7
            "..........",  // z 6
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
        });
        Node* stage = Node::Create("Stage");
        settings = stage->AddComponent<Setting::UseMapSettingData>();
        Node* waveBase = Node::Create("WaveBase", stage);
        waveBase->AddComponent<Setting::UnitViewData>()->unitData.id = kWaveBaseId;
        settings->waveBasePrefab = waveBase->AddComponent<Setting::UseMapUnitData>();
        settings->waveBasePrefab->unitType = Setting::UseMapUnitData::UnitType::WaveBase;
        anchor = Place("WaveBasePos", 3, 7, 2.0f, 3);
        settings->waveBasePos = anchor;
        selector = Place("WyvelSelector", 3, 8, 1.0f, 0);
        settings->wyvelSelector = selector->AddComponent<Setting::UseMapUnitData>();
        wall = Place("Wall", 2, 8, 0.0f, 0);
        settings->objsForBossRoom = {wall, nullptr};
        trigger = Place("Trigger", 3, 7, 5.0f, 0);
        settings->bossRoomTrigger = trigger;
    }

    Node* Place(std::string name, int x, int z, float y, int turns) {
        Node* node = Node::Create(std::move(name));
        node->SetPosition(Center(x, z, y));
        node->SetRotation(TrapRotConverter::GetRotationCountToQuaternion(turns));
        return node;
    }
    Vec3 Center(int x, int z, float y = 0) const { return {map->GetBlockCenter_x(x), y, map->GetBlockCenter_z(z)}; }

    // The trap text is read against pivot (0, 0), where a block is stored as its negative.
    void Apply(std::string_view trapText) {
        TrapPosReader reader(trapText, 0, 0);
        io->ApplyWaveBasePosString(map, settings, &reader);
    }

    // One sign a block, first row at the highest z: 'W' the room's ring, 'B' its inside, '.' the rest.
    std::vector<std::string> Room() const {
        std::vector<std::string> rows;
        for (int z = map->blockCount_z - 1; z >= 0; --z) {
            std::string row;
            for (int x = 0; x < map->blockCount_x; ++x) {
                const MapBlockSetting* block = map->GetBlock(x, z);
                row += block->_bossRoom ? 'B' : block->_finalType == BlockType::Wall ? 'W' : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }

    static int Turns(const Node* node) { return TrapRotConverter::GetRotationCount(node->Rotation()); }

    Setting::MapSetting* map = nullptr;
    Setting::UseMapSettingData* settings = nullptr;
    Node* anchor = nullptr;
    Node* selector = nullptr;
    Node* wall = nullptr;
    Node* trigger = nullptr;
    UseMapIO* io = Node::Create("IO")->AddComponent<UseMapIO>();
};

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(WaveBasePosTest, TheAuthoredPlaceMovesNothingButLaysTheRoomOutAgain) {
    map->GetBlock(3, 8)->_hasTrap = true;
    Apply("-3 -7 401 3");
    ExpectNear(anchor->Position(), Center(3, 7, 2));
    EXPECT_EQ(Turns(anchor), 3);
    ExpectNear(selector->Position(), Center(3, 8, 1));
    ExpectNear(wall->Position(), Center(2, 8));
    ExpectNear(trigger->Position(), Center(3, 7, 5));
    EXPECT_FALSE(map->GetBlock(3, 8)->_hasTrap);
    EXPECT_THAT(Room(), testing::ElementsAre(".WWWWW....", ".WBBBW....", ".WBBBW....", ".WWWWW....", "..........",
                                             "..........", "..........", "..........", "..........", ".........."));
}

TEST_F(WaveBasePosTest, ASavedTurnTurnsTheRoomAboutTheCentreOfItsRange) {
    // Saved turn 0 against the authored 3: one quarter turn, +z becoming +x.
    Apply("-3 -7 401 0");
    ExpectNear(anchor->Position(), Center(3, 7, 2));
    EXPECT_EQ(Turns(anchor), 0);
    ExpectNear(selector->Position(), Center(4, 7, 1));
    ExpectNear(wall->Position(), Center(4, 8));
    EXPECT_EQ(Turns(wall), 1);
    // The range of columns 1..5 and rows 6..9 turns into columns 2..5 and rows 5..9; the old range was walled.
    EXPECT_THAT(Room(), testing::ElementsAre(".WWWWW....", ".WWBBW....", ".WWBBW....", ".WWBBW....", "..WWWW....",
                                             "..........", "..........", "..........", "..........", ".........."));
    ExpectNear(trigger->Position(), Center(3, 7, 5));
}

TEST_F(WaveBasePosTest, ASavedBlockCarriesTheRoomThere) {
    Apply("-6 -3 401 3");
    ExpectNear(anchor->Position(), Center(6, 3, 2));
    ExpectNear(selector->Position(), Center(6, 4, 1));
    ExpectNear(wall->Position(), Center(5, 4));
    ExpectNear(trigger->Position(), Center(6, 3, 5));
    EXPECT_THAT(Room(), testing::ElementsAre(".WWWWW....", ".WWWWW....", ".WWWWW....", ".WWWWW....", "....WWWWW.",
                                             "....WBBBW.", "....WBBBW.", "....WWWWW.", "..........", ".........."));
}

TEST_F(WaveBasePosTest, OnlyTheFirstWaveBaseRecordThatParsesWithATurnOfZeroToThreeCounts) {
    // Other traps, a record that does not parse, a block that no int can name and turns out of range are passed over.
    Apply("-1 -1 406 0 -6 x 401 3 0 -2147483648 401 3 -6 -3 401 -1 -6 -3 401 4 -6 -3 401 3 -1 -1 401 3");
    ExpectNear(anchor->Position(), Center(6, 3, 2));
}

TEST_F(WaveBasePosTest, ASavedBlockFarOutsideTheGridTakesTheRoomOffTheGrid) {
    Apply("-2147483647 -7 401 3");
    EXPECT_GT(anchor->Position().x, Center(9, 7).x);
    EXPECT_THAT(Room(), testing::Each(testing::Not(testing::HasSubstr("B"))));
}

TEST_F(WaveBasePosTest, NothingMovesWithoutARecordOfTheWaveBaseOrWithoutABossRoom) {
    for (const char* text : {"", "-6 -3 406 0", "-6 -3 401", "-6 -3 401 7"}) {
        Apply(text);
        ExpectNear(anchor->Position(), Center(3, 7, 2));
    }
    for (int x = 0; x < map->blockCount_x; ++x) {
        for (int z = 0; z < map->blockCount_z; ++z) map->GetBlock(x, z)->_bossRoom = false;
    }
    Apply("-6 -3 401 0");
    ExpectNear(anchor->Position(), Center(3, 7, 2));
    EXPECT_EQ(Turns(anchor), 3);
    EXPECT_EQ(map->GetBlock(6, 3)->_finalType, BlockType::Ground);
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
