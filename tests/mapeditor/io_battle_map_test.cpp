/*
 * Follows stored map texts into a battle stage. A case first puts them into the player's record,
 * the working copy or a lent attack, then Place runs the loading step to its end, and Mobs, the
 * blocks and the castle are read back. Positions in the texts are relative to the wave base on
 * block (2, 6) and count the other way: text x is 2 - x and text z is 6 - z, so "-3 3" is block
 * (5, 3).
 */
#include "battle/setup/records/field_mob.h"
#include "mapeditor/handler/use_map_working_data.h"
#include "mapeditor/io/use_map_data_resolver.h"
#include "mapeditor/io_map_fixture.h"
#include "player/custom_map.h"
#include "player/league.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Setting::FieldMob;
using testing::ElementsAre;

// What a battle stage got: each field mob's unit, block and turn, boss and wave-base marks.
struct Mob {
    // 0 when the mob has no unit prefab or the prefab carries no unit view.
    int unitId;
    // x and z are block ids on the grid, not world positions.
    int x, z, turns;
    bool boss, waveBase;
    bool operator==(const Mob&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so a failed match reads "416 at 5,3 turned
// 2" instead of raw bytes.
void PrintTo(const Mob& mob, std::ostream* out) {
    *out << mob.unitId << " at " << mob.x << "," << mob.z << " turned " << mob.turns << (mob.boss ? " boss" : "")
         << (mob.waveBase ? " wave base" : "");
}

class BattleMapTest : public UserMapTest {
protected:
    // The pointer is static and aims at a local of the test body, so it must not outlast the test.
    ~BattleMapTest() override { UseMapDataResolver::lentAttackInfo = nullptr; }

    // A trap turned twice on (5, 3), the wave base on its authored block, wave-base card 7 and boss card 8.
    static CustomMap MakeRecord(int theme) {
        CustomMap map;
        // Type 1 and version 0.0.2 are both needed: a record of another version or kind does not
        // count as a saved defence map.
        map.type = 1;
        map.version = "0.0.2";
        map.theme = theme;
        // Four numbers a piece: x, z, unit id and turns. The wave base is the origin and therefore
        // stands at "0 0".
        map.trap = "-3 3 406 2 0 0 401 0";
        map.waveBaseCard = "7";
        map.wyvelCard = "8";
        return map;
    }

    void Place(EditorStage& stage, bool enemyData, bool canChangeTheme = true) {
        // The map texts list ground only where the player laid it: the rest of the changeable grid turns to wall.
        ground = stage.io->GetTerrainString(Setting::MapBlockSetting::BlockType::Ground, stage.map);
        // The two callbacks note the boss card and the trap ids as the step reports them, so the
        // cases can check what was heard as well as what was placed.
        const StepHandle step = stage.io->StartStep(stage.io->ApplySaveDataToIngameAsync(
            stage.map, stage.settings, stage.defense, stage.monsterRoot, enemyData, canChangeTheme,
            [this](int id) { bossCardDotId = id; }, [this](int id) { usedTrapUids.push_back(id); }, nullptr));
        // The limit of 100 frames turns a step that never ends into a failed assertion instead of
        // a test that hangs.
        for (int frame = 0; frame < 100 && step.IsRunning(); ++frame) RunFrames();
        ASSERT_FALSE(step.IsRunning());
    }

    static std::vector<Mob> Mobs(const EditorStage& stage) {
        std::vector<Mob> mobs;
        for (const FieldMob* mob : stage.monsterRoot->GetComponentsInChildren<FieldMob>()) {
            // Only the first prefab is read, which is enough to name the unit placed.
            const Node* unit = mob->unitPrefab.prefabs.empty() ? nullptr : mob->unitPrefab.prefabs[0].get();
            const auto* view = unit ? unit->GetComponent<Setting::UnitViewData>() : nullptr;
            const Vec3 pos = mob->node()->Position();
            mobs.push_back({view ? view->unitData.id : 0, stage.map->GetBlockIdForPos(true, pos.x),
                            stage.map->GetBlockIdForPos(false, pos.z),
                            TrapRotConverter::GetRotationCount(mob->node()->Rotation()), mob->boss,
                            mob->multiWaveBase});
        }
        return mobs;
    }

    std::string ground;
    int bossCardDotId = 0;
    std::vector<int> usedTrapUids;
};

TEST_F(BattleMapTest, ASavedMapIsPlacedFlatInItsThemeWithItsBossAndWaveBaseFirst) {
    CustomMap map = MakeRecord(2);
    map.ground = "-3 3 -4 3";  // (5, 3) and (6, 3)
    user().maps = {map};
    EditorStage stage("Stage");
    Place(stage, false);

    // Theme 2 turns unit 406 into 416 and the wave base 401 into 411, which keeps its authored place and turn; the
    // ids heard are those stored.
    EXPECT_THAT(Mobs(stage),
                testing::UnorderedElementsAre(Mob{502, 2, 7, 0, true, false}, Mob{411, 2, 6, 0, false, true},
                                              Mob{416, 5, 3, 2, false, false}));
    // The wave base is heard first although the trap text lists it last.
    EXPECT_THAT(usedTrapUids, ElementsAre(401, 406));
    EXPECT_EQ(bossCardDotId, 8);
    EXPECT_TRUE(stage.map->GetBlock(5, 3)->_hasTrap);
    // A saved map keeps no floors, so the floor authored on this block is flattened.
    EXPECT_EQ(stage.map->GetBlock(3, 1)->GetFloor(), 0);
    // (4, 2) is missing from the ground text and becomes wall, while (6, 3) is listed and stays
    // ground.
    EXPECT_EQ(stage.map->GetBlock(4, 2)->_finalType, Setting::MapBlockSetting::BlockType::Wall);
    EXPECT_EQ(stage.map->GetBlock(6, 3)->_finalType, Setting::MapBlockSetting::BlockType::Ground);
    EXPECT_FALSE(stage.settings->startPoint->node()->IsActive());
}

TEST_F(BattleMapTest, TheThemesTemplatesNameTheTrapsWhereTheStageHasNoPalette) {
    user().maps = {MakeRecord(2)};
    EditorStage stage("Stage");
    // With the palette empty, the prefab for 416 has to come from the theme's templates; the
    // result is the same.
    stage.settings->deployableObjPrefabs.clear();
    Place(stage, false);
    EXPECT_THAT(Mobs(stage), testing::Contains(Mob{416, 5, 3, 2, false, false}));
}

TEST_F(BattleMapTest, WithoutTheThemeTheStoredUnitsArePlaced) {
    user().maps = {MakeRecord(2)};
    EditorStage stage("Stage");
    // The last argument forbids the theme change: the record still asks for theme 2, yet 406 and
    // 401 stay as stored.
    Place(stage, false, false);
    EXPECT_THAT(Mobs(stage),
                testing::UnorderedElementsAre(Mob{502, 2, 7, 0, true, false}, Mob{401, 2, 6, 0, false, true},
                                              Mob{406, 5, 3, 2, false, false}));
}

TEST_F(BattleMapTest, ATestBattleTakesTheWorkingCopyWithItsFloorsAndCastle) {
    user().maps = {MakeRecord(1)};
    // The saved record turns the same trap twice, so the single turn expected below can come only
    // from the working copy. The floor text gives an x range, a z range and a height: "-1 -1 5 5
    // 3" raises the one block (3, 1) to 3.
    UseMapWorkingData::instance()->SetWorkingData(1, 1, "-3 3 -1 5 -2 5", "", "-3 3 406 1 0 0 401 0", "", "8",
                                                  "-1 -1 5 5 3", "", "-3 3 0 2", "");
    EditorStage stage("Stage");
    Place(stage, false);

    EXPECT_THAT(Mobs(stage),
                testing::UnorderedElementsAre(Mob{502, 2, 7, 0, true, false}, Mob{401, 2, 6, 0, false, true},
                                              Mob{406, 5, 3, 1, false, false}));
    EXPECT_EQ(stage.map->GetBlock(3, 1)->GetFloor(), 3);
    // The castle text "-3 3 0 2" leads to x = 2 + 3 = 5, with 2 turns as its last number.
    EXPECT_EQ(stage.defense->castlePos->Position().x, stage.map->GetBlockCenter_x(5));
    EXPECT_EQ(TrapRotConverter::GetRotationCount(stage.defense->castlePos->Rotation()), 2);
}

TEST_F(BattleMapTest, ALeagueAttackTakesTheOpponentsRecordAndCards) {
    user().maps = {MakeRecord(1)};
    LeagueLog attack;
    attack.map = MakeRecord(1);
    // Position, turns and boss card all differ from the player's own record, so a value taken from
    // the wrong side would show. "-4 2" is block (6, 4).
    attack.map.trap = "-4 2 406 3 0 0 401 0";
    attack.map.wyvelCard = "31";
    attack.enemy_cards.resize(1);
    // The map names its boss card by this instance id; card_id says which card it is, and so which
    // boss unit appears.
    attack.enemy_cards[0].id = 31;
    attack.enemy_cards[0].card_id = 21;
    UseMapDataResolver::lentAttackInfo = &attack;
    EditorStage stage("Stage");
    Place(stage, true);

    EXPECT_THAT(Mobs(stage),
                testing::UnorderedElementsAre(Mob{501, 2, 7, 0, true, false}, Mob{401, 2, 6, 0, false, true},
                                              Mob{406, 6, 4, 3, false, false}));
    EXPECT_EQ(bossCardDotId, 31);
}

TEST_F(BattleMapTest, NoSavedMapOrNoAttackLeavesTheStageAsAuthored) {
    // false finds no saved map and true finds no lent attack. In both rounds the step must end
    // without placing a mob, reporting a trap or turning unlisted ground into wall.
    for (const bool enemyData : {false, true}) {
        EditorStage stage("Stage");
        Place(stage, enemyData);
        EXPECT_THAT(Mobs(stage), testing::IsEmpty());
        EXPECT_TRUE(usedTrapUids.empty());
        EXPECT_EQ(stage.map->GetBlock(4, 2)->_finalType, Setting::MapBlockSetting::BlockType::Ground);
    }
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
