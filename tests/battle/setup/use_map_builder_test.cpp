/*
 * Tests how the stage builder works with a map editor that may or may not be there. FakeEditor
 * supplies itself as the editor for as long as it lives, keeps what the builder hands it, and lets
 * the test press play through the stored handler. Play leads the builder to ask for the map, whose
 * boss card and traps reach CardsUi. Without an editor the same load must go straight to a battle.
 */
#include "battle/setup/builder/use_map_editor.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/stage_fixture.h"
#include "battle/view/battle_setup_ui.h"

namespace Ostrevan::Testing {

namespace {

using namespace Ingame;
using namespace Ingame::Setting;
using Control::IUseMapEditor;
using Control::IUseMapEditorUpdater;
using PlayType = SceneMngr::PlayType;
using testing::ElementsAre;

// Keeps the cards and traps that the builder reports.
struct CardsUi : RecordingBattleUi, View::IBattleSetupUi {
    void SetSingleMode() override {}
    void SetMultiMode() override {}
    void SetStageName(const std::string&) override {}
    void SetStageLevelLimit(int) override {}
    void SetLeaguePlayerInfo(const std::string&, int, int, const std::string&, int, int) override {}
    void StealOnOff(bool) override {}
    void SetSprinterName(int, const std::string&) override {}
    bool PopTestMaxLevel() override { return false; }
    // Boss cards are appended, so a second report would show, while the traps are replaced by the
    // latest set.
    void SetCardsAndTraps(int bossCardDotId, const std::set<int>& usedTrapUids, const User*, int) override {
        bossCards.push_back(bossCardDotId);
        traps = usedTrapUids;
    }
    void SetCardsAndTraps(const TutorialData&) override {}
    // There is no UI to load, so this reports it as loaded at once, within the call.
    void LoadIngameUI(bool) override { SceneMngr::instance()->OnIngameLoaded(); }
    void SetHudEnabled(bool) override {}
    void ShowStageStarter() override {}
    bool HasExplorer() const override { return false; }
    void ClearMapOwner() override {}
    void SetMapOwner(const std::string&, int, int, int) override {}
    void StartExplorer(MapSetting*, UseMapSettingData*, std::function<void()>, std::function<void()>, bool, float,
                       float, float, float) override {}

    std::vector<int> bossCards;
    std::set<int> traps;
};

// The editor's updater, as far as the builder sees it.
struct FakeUpdater : Component, IUseMapEditorUpdater {
    void DestroyAllUnits() override { ++destroyedUnits; }
    // Static because the updater is destroyed along with its node, and the count is read after
    // that.
    static inline int destroyedUnits = 0;
};

// Stands in for the map editor above the builder: it opens on request and places a map of one boss card and two
// traps.
struct FakeEditor : IUseMapEditor {
    // The editor is known to the builder only between these two calls, so a test chooses its case
    // by declaring a FakeEditor or not. It must exist before the stage is loaded.
    FakeEditor() { Supply(this); }
    ~FakeEditor() { Supply(nullptr); }

    // Keeps the play handler instead of calling it, so the builder stays waiting until the test
    // presses play.
    Handle<IUseMapEditorUpdater> OpenEditor(Node* updaterObj, int mapTier, MapSetting*, UseMapSettingData*,
                                            DefenseSetting*, Node* ingameMakerObj,
                                            PlayButtonHandler playButtonHandler) override {
        tier = mapTier;
        updaterNode = updaterObj;
        builderNode = ingameMakerObj;
        play = std::move(playButtonHandler);
        return updaterObj->AddComponent<FakeUpdater>();
    }
    Task ApplySaveDataToIngameAsync(Node*, MapSetting*, UseMapSettingData*, DefenseSetting*, Node* monsterRootTr,
                                    bool enemyData, bool, IntCallback setBossCardDotId, IntCallback addUsedTrapUid,
                                    CoroutineTimer*) override {
        placedUnder = monsterRootTr;
        placedEnemy = enemyData;
        // Finishing a frame later means that the builder has to wait for the task before it
        // reports the cards and traps.
        co_await NextFrame();
        setBossCardDotId(77);
        addUsedTrapUid(9);
        addUsedTrapUid(5);
        // Trap 9 is reported twice on purpose: 9, 5, 9 must reach the UI as the set 5, 9.
        addUsedTrapUid(9);
    }

    int tier = -1;
    Handle<Node> updaterNode;
    Handle<Node> builderNode;
    PlayButtonHandler play;
    Handle<Node> placedUnder;
    // Starts as the opposite of what the test expects, so a call that never came cannot pass for
    // the player's own map.
    bool placedEnemy = true;
};

class UseMapBuilderTest : public StageLoadTest {
protected:
    UseMapBuilderTest() {
        // The count is shared by all tests in the process, so each starts it from zero.
        FakeUpdater::destroyedUnits = 0;
        maker = AddStage(store->_racingSceneFileNames, 3);
        // Added beside the maker under the stage's node, and before LoadStore, so that it is part
        // of the template when the stage is registered.
        maker->_useMapSettingData = Node::Create("UseMap", maker->node()->Parent())->AddComponent<UseMapSettingData>();
        LoadStore();
    }

    // Finds the maker in the loaded battle, which is not the template's maker held below; null
    // while there is no battle root.
    IngameMaker* LiveMaker() const {
        const Node* root = scenes->GetIngameRoot();
        return root ? root->GetComponentInChildren<IngameMaker>() : nullptr;
    }

    IngameMaker* maker;
    CardsUi ui;
};

TEST_F(UseMapBuilderTest, TheEditorOpensFirstAndPlayPlacesTheEditedMap) {
    FakeEditor editor;
    scenes->LoadScene(PlayType::MapSetting, 3, nullptr, nullptr, 1, 0);
    // A fixed run of frames, since AwaitBattle would only use up its limit: no model appears until
    // play is pressed.
    RunFrames(10);
    IngameMaker* live = LiveMaker();
    ASSERT_TRUE(live);
    EXPECT_EQ(editor.tier, 3);
    ASSERT_TRUE(editor.updaterNode);
    EXPECT_EQ(editor.updaterNode->Parent(), live->node()->Parent()) << "beside the builder, under the battle root";
    EXPECT_EQ(editor.builderNode.get(), live->node());
    EXPECT_FALSE(live->GetModel()) << "no battle while the editor is open";

    ASSERT_TRUE(scenes->SetMyMapPlay(true));
    // The next two checks come before any further frame, so the units and the updater's node must
    // go within this call.
    editor.play(false);
    EXPECT_EQ(FakeUpdater::destroyedUnits, 1);
    EXPECT_FALSE(editor.updaterNode) << "marked at once";
    ASSERT_TRUE(AwaitBattle());
    // The maker found before play is still used here, so the battle has to be built in the same
    // root and not in a newly loaded one.
    EXPECT_EQ(editor.placedUnder.get(), live->_mapData[0]->monsterRoot.get());
    EXPECT_FALSE(editor.placedEnemy) << "the player's own map";
    EXPECT_THAT(ui.bossCards, ElementsAre(77));
    EXPECT_THAT(ui.traps, ElementsAre(5, 9));
}

// No FakeEditor is declared, so nothing waits for a play button and the battle begins by itself.
TEST_F(UseMapBuilderTest, WithoutTheEditorAMapSettingStageIsABattle) {
    scenes->LoadScene(PlayType::MapSetting, 3, nullptr, nullptr, 1, 0);
    EXPECT_TRUE(AwaitBattle());
}

}  // namespace

}  // namespace Ostrevan::Testing
