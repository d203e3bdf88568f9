/*
 * Sets up small stages in a test world, loads them through the scene manager and checks the
 * battle, the calls to the UI, the callbacks and the log that come out. A test puts its stages and
 * table rows in place, calls LoadStore, asks `scenes` for a scene and lets AwaitBattle run the
 * frames the build needs; a scene asked for before the store is loaded stays pending. SetupUi
 * stands in for the battle UI and records what it is told, and a test without one gets a battle
 * whose clock starts by itself.
 */
#include "battle/setup/builder/scene_encoder.h"
#include "battle/setup/records/defense_cursor.h"
#include "battle/setup/records/tutorial_data.h"
#include "battle/setup/stage_fixture.h"
#include "battle/view/battle_setup_ui.h"
#include "battle/view/common/view_handler.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_stage_type.h"
#include "player/user.h"
#include "support/profile_stub.h"

namespace Ostrevan::Testing {

namespace {

using namespace Ingame;
using namespace Ingame::Setting;
using Control::SceneEncoder;
using PlayType = SceneMngr::PlayType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Keeps what the builder tells the battle UI.
struct SetupUi : RecordingBattleUi, View::IBattleSetupUi {
    void SetSingleMode() override {}
    void SetMultiMode() override {}
    void SetStageName(const std::string& name) override { stageName = name; }
    void SetStageLevelLimit(int level) override { levelLimit = level; }
    void SetLeaguePlayerInfo(const std::string&, int, int, const std::string&, int, int) override {}
    void StealOnOff(bool) override {}
    void SetSprinterName(int lane, const std::string& name) override { lanes[lane] = name; }
    bool PopTestMaxLevel() override { return false; }
    void SetCardsAndTraps(int, const std::set<int>&, const User*, int) override {}
    void SetCardsAndTraps(const TutorialData&) override {}
    // The scene manager gets its answer from inside the call, so no separate UI load has to finish
    // before the build goes on.
    void LoadIngameUI(bool) override { SceneMngr::instance()->OnIngameLoaded(); }
    void SetHudEnabled(bool) override {}
    // Counted rather than flagged, so that a reload showing the starter again can be told from a
    // single showing.
    void ShowStageStarter() override { ++starts; }
    bool HasExplorer() const override { return true; }
    void ClearMapOwner() override {}
    void SetMapOwner(const std::string& name, int, int, int) override { mapOwner = name; }
    void StartExplorer(MapSetting*, UseMapSettingData*, std::function<void()> start, std::function<void()>, bool, float,
                       float, float, float) override {
        // The callback is only kept, not run, so the battle is held until a test calls
        // closeExplorer. The copy outlives the stage, which lets a test call it after the unload.
        closeExplorer = start;
    }
    void SetModel(View::IModelToUi* iModel) override { model = iModel; }

    std::string stageName;
    int levelLimit = 0;
    // Sorted by lane, so ElementsAre can list the lanes in order. A lane given an empty name still
    // has an entry.
    std::map<int, std::string> lanes;
    std::string mapOwner;
    std::function<void()> closeExplorer;
    int starts = 0;
    // Not owned. It has to be null again once the stage is unloaded, which
    // TwentyBattlesLeaveNothingBehind checks.
    View::IModelToUi* model = nullptr;
};

class BuilderTest : public StageLoadTest {
protected:
    // Returns null when the stage can't be loaded, so callers check the result before they use it.
    Model::ModelHandlerImpl* Play(PlayType playType, int id) {
        scenes->LoadScene(playType, id, nullptr, nullptr, 0, 0);
        return AwaitBattle();
    }

    // Every unit's team, HP and place, once a second.
    std::vector<std::string> Watch(Model::ModelHandlerImpl& model, int seconds) {
        std::vector<std::string> lines;
        for (int second = 0; second < seconds; ++second) {
            // Time runs before the units are read, so the lines marked "0s" show the state after
            // the first second.
            RunSeconds(1);
            for (int team : {0, 1}) {
                for (const Model::Unit* unit : Model::LastToFirst(model.GetTeam(team)->GetUnits())) {
                    const Vec3 pos = unit->GetPhy()->GetRootPos();
                    lines.push_back(fmt::format("{}s team {} hp {} at {} {}", second, team, unit->GetStat()->GetHp(),
                                                pos.x, pos.z));
                }
            }
        }
        return lines;
    }
};

// Stages 1 and 2 are built alike and only the second is encoded, so a difference between the two
// logs comes from encoding and decoding.
TEST_F(BuilderTest, AnEncodedStageGivesTheSameBattleAsItsSource) {
    AddStage(store->_testSceneFileNames, 1);
    IngameMaker* encoded = AddStage(store->_testSceneFileNames, 2);
    SceneEncoder::Encode(encoded);
    // Destroyed nodes stay in place until the flush, so the children can be counted only after it.
    world.FlushDestroyed();
    EXPECT_EQ(encoded->_mapData[0]->node()->ChildCount(), 0);
    LoadStore();

    std::vector<std::string> battles[2];
    for (int id : {1, 2}) {
        // Seeded again for each battle; otherwise the second would go on with the random numbers
        // where the first stopped.
        Random::Seed(7);
        Model::ModelHandlerImpl* model = Play(PlayType::TestScene, id);
        ASSERT_TRUE(model);
        battles[id - 1] = Watch(*model, 4);
        EXPECT_TRUE(model->WasBossSpawned()) << id;
        EXPECT_NEAR(model->GetPlayTime(), 4, 0.1f) << "without a UI the clock starts by itself";
    }
    // Shows that units were really logged, as two empty logs would also be equal.
    EXPECT_THAT(battles[0], testing::Contains(testing::HasSubstr("hp 80")));
    EXPECT_EQ(battles[0], battles[1]);
    EXPECT_THAT(log.problems, IsEmpty());
}

// A mark's name counts only outside a decoration. "SwitchOn" under the statue is kept as part of
// it, while "SwitchOn" directly under the group is replaced by a shared mark, and as none is set
// here, that gives the one logged problem.
TEST_F(BuilderTest, EncodingKeepsDecorationsAndSharesTheCommonMarks) {
    IngameMaker* maker = AddStage(store->_testSceneFileNames, 1);
    Node* group = Node::Create("Props", maker->_mapData[0]->node());
    group->SetLocalPosition({2, 0, 0});
    Node* statue = Node::Create("Statue", group);
    statue->AddComponent<DefenseCursor>();
    statue->SetLocalPosition({0, 1, 0});
    statue->SetActive(false);
    Node::Create("SwitchOn", statue);
    Node::Create("Dropped", Node::Create("ExclamationMark (2)", group));
    Node::Create("SwitchOn", group);
    maker->_portalDataRoot = group;
    // The shared mark gets a child of its own. Finding "Glyph" and not "Dropped" under
    // "ExclamationMark (2)" later proves that the content came from the shared template, and that
    // the number in the name doesn't matter.
    Node::Create("Glyph", SharedSystemData::instance()->exclamationMark = Templates::Create("Mark"));

    SceneEncoder::Encode(maker);
    world.FlushDestroyed();
    Node* stage = Instantiate(maker->node()->Parent());
    SceneEncoder::Decode(stage);

    const Node* props = stage->GetComponentInChildren<IngameMaker>()->_portalDataRoot;
    // The reference must lead to the group inside the new copy, not to the source it was encoded
    // from.
    ASSERT_EQ(props, stage->Find("Layout/Props"));
    EXPECT_TRUE(props->Find("Statue/SwitchOn"));
    // The group's offset (2, 0, 0) and the statue's (0, 1, 0) add up to (2, 1, 0).
    EXPECT_EQ(props->Find("Statue")->Position(), Vec3(2, 1, 0));
    EXPECT_FALSE(props->Find("Statue")->IsActive());
    EXPECT_TRUE(props->Find("ExclamationMark (2)/Glyph"));
    EXPECT_FALSE(props->FindDeep("Dropped"));
    EXPECT_THAT(log.problems, ElementsAre("Prefab is null: SwitchOn"));
}

TEST_F(BuilderTest, TwentyBattlesLeaveNothingBehind) {
    SetupUi ui;
    SceneEncoder::Encode(AddStage(store->_testSceneFileNames, 1));
    LoadStore();
    RunFrames();
    // Counted after the store has loaded and a few frames have run, so the nodes that stay for
    // good are part of the baseline.
    const int nodes = world.NodeCount();
    for (int round = 0; round < 20; ++round) {
        scenes->LoadScene(PlayType::TestScene, 1, nullptr, nullptr, 0, 0);
        // Each round is left at another moment, the first ones in the middle of the build.
        RunFrames(round * round);
        // Odd rounds reload and wait for a complete battle before unloading; even rounds unload
        // whatever stands at that moment.
        if (round % 2) {
            scenes->ReloadStage();
            ASSERT_TRUE(AwaitBattle());
            EXPECT_TRUE(ui.model);
        }
        scenes->UnloadStage();
        RunFrames(3);
        ASSERT_EQ(world.NodeCount(), nodes) << round;
        EXPECT_FALSE(ui.model || View::ViewHandler::instance() || Model::ModelHandler::instance());
    }
    EXPECT_THAT(log.problems, IsEmpty());
}

// Stage 205 has name 1, which the texts turn into "Meadow", and level limit 12. "loaded" comes
// once in spite of the reload, and the second close is ignored, so "lost" never arrives.
TEST_F(BuilderTest, AStageIsNamedByItsTableAndReportsToTheOutgameOnce) {
    LoadTexts("id,english\n1,Meadow");
    LoadTable<DbStageType>("id,stage_min\n2,201");
    LoadTable<DbStage>("id,name,level_unit\n205,1,12");
    SetupUi ui;
    AddStage(store->_stageSceneFileNames, 205);
    std::vector<std::string> calls;
    scenes->LoadScene(
        205, 2, 5, [&] { calls.emplace_back("loaded"); }, [&](bool win) { calls.emplace_back(win ? "won" : "lost"); },
        [&](Outgame::Mode) { calls.emplace_back("mode"); });
    RunFrames(5);
    EXPECT_TRUE(scenes->IsLoading()) << "it waits for the store";
    LoadStore();
    ASSERT_TRUE(AwaitBattle());
    EXPECT_EQ(ui.stageName, "Meadow 5");
    EXPECT_EQ(ui.levelLimit, 12);

    scenes->ReloadStage();
    ASSERT_TRUE(AwaitBattle());
    scenes->OnIngameClosed(true, {});
    scenes->OnIngameClosed(false, {});
    EXPECT_EQ(ui.starts, 2);
    EXPECT_THAT(calls, ElementsAre("loaded", "won", "mode"));
}

TEST_F(BuilderTest, AMissingStageIsReportedToTheOutgame) {
    LoadStore();
    EXPECT_FALSE(Play(PlayType::Single, 9));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(scenes->IsLoading());
    EXPECT_THAT(log.problems, ElementsAre("There is no Stage scene 9."));
}

TEST_F(BuilderTest, TheBattleWaitsWhileThePlayerExplores) {
    SetupUi ui;
    IngameMaker* maker = AddStage(store->_stageTutorialSceneFileNames, 1);
    maker->_tutorialData = maker->node()->AddComponent<TutorialData>();
    LoadStore();
    Model::ModelHandlerImpl* model = Play(PlayType::Tutorial, 1);
    ASSERT_TRUE(model && ui.closeExplorer);
    EXPECT_EQ(ui.mapOwner, "Tutorial");
    RunSeconds(2);
    EXPECT_FALSE(ui.starts || model->WasBossSpawned());

    ui.closeExplorer();
    RunSeconds(2);
    EXPECT_TRUE(ui.starts == 1 && model->WasBossSpawned());
    scenes->UnloadStage();
    RunFrames();
    // A callback kept from an unloaded stage must do nothing, so the count stays at 1.
    ui.closeExplorer();
    EXPECT_EQ(ui.starts, 1);
}

TEST_F(BuilderTest, FiveOpponentsRaceAroundThePlayerEvenWithoutNames) {
    SetupUi ui;
    LentProfile profile;
    profile.user.sprint.enemyData.resize(7);
    // Entries 1 and 6 get no player. The user takes lane 4, so entry 4, "E", moves on to lane 5,
    // and entries 5 ("F") and 6 find no lane. Entry 1 still races, under an empty name.
    for (int i : {0, 2, 3, 4, 5}) profile.user.sprint.enemyData[i].player.emplace().name = std::string(1, 'A' + i);
    profile.user.sprint.UpdateEnemyData();
    AddStage(store->_sprintSceneFileNames, 1)->loadDeckFromServer = false;
    LoadStore();
    scenes->LoadSprintScene(1, 2, nullptr, nullptr);
    ASSERT_TRUE(AwaitBattle());
    EXPECT_THAT(ui.lanes, ElementsAre(Pair(0, "A"), Pair(1, ""), Pair(2, "C"), Pair(3, "D"), Pair(4, profile.user.name),
                                      Pair(5, "E")));
    // Unloaded here, while the lent profile and the UI still exist.
    scenes->UnloadStage();
    RunFrames();
}

// Floor 4 saves, so floor 5 loads. Floor 5 loads but doesn't save, so floor 6 starts without
// loading and saves anew. No stage is added, as only the manager's answers are read and no battle
// is awaited.
TEST_F(BuilderTest, TowerSurvivorsGoOnUntilACheckpoint) {
    LoadTable<DbStageTower>("id,scene\n101,a\n104,b\n105,c\n106,d");
    LoadStore();
    scenes->LoadTowerScene(101, 1, 1, nullptr, nullptr);
    const struct {
        int level;
        bool load;
        bool save;
    } floors[] = {{1, false, true}, {4, true, true}, {5, true, false}, {6, false, true}};
    for (const auto& [level, load, save] : floors) {
        RunFrames(2);
        scenes->ChangeTowerScene(level);
        EXPECT_EQ(scenes->GetStageId(), 100 + level);
        EXPECT_EQ(scenes->NeedLoadWinData(), load) << level;
        EXPECT_EQ(scenes->NeedSaveWinData(), save) << level;
    }
    EXPECT_FALSE(scenes->CanRevive()) << "not without a profile";
}

}  // namespace

}  // namespace Ostrevan::Testing
