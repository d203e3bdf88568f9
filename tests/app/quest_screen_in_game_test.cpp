// The quest screen, reached by taps from the lobby's side menu, and the older stage pickers and boss tooltip opened
// from their own templates over the outgame: in every language each label fits its room at 4:3 and 16:9, and the older
// adventure picker starts a battle only once the start is paid for.
#include <gmock/gmock.h>

#include "app/in_game.h"
#include "app/text_fit.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "core/text/localization.h"
#include "engine/scene/templates.h"
#include "outgame/progression/quest/quest_tab_v2.h"
#include "outgame/progression/stages/adventure_mode.h"
#include "outgame/progression/stages/boss_tooltip.h"
#include "outgame/progression/stages/load_test_scene.h"
#include "outgame/progression/stages/stage_list_v2.h"
#include "player/data_mngr.h"
#include "player/quests/quest_cache.h"
#include "player/quests/quest_cache_set.h"

namespace Ostrevan::Outgame {
namespace {

constexpr std::string_view kFolder = "ui/outgame/stages/";

class QuestsInGame : public InGame {
protected:
    void Start() {
        Launch();
        Run({"tap TitleEnd", "wait 3"});
    }
    template <class T>
    T* Open(std::string_view name) {
        return OpenScreen(*driver, fmt::format("{}{}", kFolder, name)).GetComponentInChildren<T>(true);
    }
    static User& user() { return *CurrentUser(); }
};

// A start that the energy cannot pay for leaves the picker where it was; a paid one loads the picked stage.
TEST_F(QuestsInGame, TheOlderAdventurePickerPlaysOnlyAPaidStart) {
    Start();
    auto* picker = Open<AdventureMode>("adventure");
    ASSERT_NE(picker, nullptr);

    ASSERT_NE(picker->GetSelectedButton(), nullptr);
    EXPECT_EQ(picker->GetSelectedButton()->GetLevel(), 1);

    ASSERT_TRUE(user().UseEnergy(user().GetCurrentEnergy()));
    Run({"tap Adventure/Start", "wait 2"});
    EXPECT_FALSE(SceneMngr::instance()->IsLoading());
    EXPECT_FALSE(FindShownWidget(*driver, output, "Controls/Attack"));
    EXPECT_EQ(user().GetCurrentEnergy(), 0);

    user().AddEnergy(User::energyLimit());
    const int energy = user().GetCurrentEnergy();
    Run({"tap Adventure/Start", "wait-for Controls/Attack 30"});
    EXPECT_LT(user().GetCurrentEnergy(), energy);
    EXPECT_EQ(SceneMngr::instance()->GetStageId(), picker->GetSelectedButton()->GetStageId());
}

// Under the hero tab a card that the player does not own yet has its tab dimmed.
TEST_F(QuestsInGame, TheHeroTabDimsTheCardsNotOwned) {
    Launch();
    user().tutorial = kPastTheTutorials;
    Run({"tap TitleEnd", "wait 3", "tap LobbyBar/Menu", "wait 1", "tap Slide/ToQuest", "wait 1", "tap Column/Hero",
         "wait 1"});
    const Node* grid = &driver->FindNode("Cards/View/Grid");
    ASSERT_NE(grid, nullptr);
    int owned = 0, notOwned = 0;
    for (Node* tab : grid->Children()) {
        const QuestCardTabV2* cardTab = tab->GetComponent<QuestCardTabV2>();
        if (!tab->IsActive() || !cardTab || !cardTab->GetQuestCacheSet()) continue;
        const int card_id = cardTab->GetQuestCacheSet()->GetSetId();
        const bool own = QuestCache::GetCard(card_id) != nullptr;
        SCOPED_TRACE(card_id);
        EXPECT_EQ(tab->Find("Icon")->GetComponent<Sprite>()->spriteName().ends_with("_off"), !own);
        ++(own ? owned : notOwned);
    }
    EXPECT_GT(owned, 0);
    EXPECT_GT(notOwned, 0);
}

// A test battle started from its control brings the outgame back once it is left.
TEST_F(QuestsInGame, ATestBattleReturnsToTheOutgame) {
    Start();
    auto* loader = Node::Create("TestBattle", &driver->FindNode("Screens"))->AddComponent<LoadTestScene>();
    loader->sceneId = 901;
    loader->Load();
    Run({"wait-for Controls/Attack 30", "key escape", "wait 0.5", "tap GiveUp", "wait-for Ending/Buttons/Exit 30",
         "wait 4", "tap Ending/Buttons/Exit", "wait-for LobbyBar 10", "wait 1"});
    EXPECT_FALSE(SceneMngr::instance()->IsLoading());
    EXPECT_TRUE(FindShownWidget(*driver, output, "Lobby/Start"));
}

class QuestLooks : public QuestsInGame, public testing::WithParamInterface<std::string_view> {};

TEST_P(QuestLooks, TheQuestScreenAndTheOlderPickersFitTheirTexts) {
    driver.emplace(Driving::DriveOptions{.game = {.dataFolder = folder.path(), .language = std::string(GetParam())}},
                   output);
    Run({"wait-for TapToStart"});
    Preferences::SetInt(OutgameCtrlV2::PREREGISTER_KEY, 1);
    user().tutorial = kPastTheTutorials;
    user().attendance.Attend();
    DataMngr::instance()->AddCard(Card(202, 1), false);
    Run({"tap TitleEnd", "wait 2.5", "tap LobbyBar/Menu", "wait 1"});
    TextFitCheck fit(*driver);
    fit.Look(driver->FindNode("SideMenu"));
    Run({"tap Slide/ToQuest", "wait 1"});
    const Node& quests = driver->FindNode("Screens/Quest");
    for (std::string_view tab : {"Beginner", "Daily", "Normal", "Hero", "Special"}) {
        Run({fmt::format("tap Column/{}", tab), "wait 1"});
        fit.Look(quests);
    }
    Run({"key escape", "wait 1"});

    fit.Look(*Open<AdventureMode>("adventure")->node());
    // A new player's list stands on the first stage, the one last started.
    StageListV2* stages = Open<StageListV2>("stage_list");
    stages->ShowList();
    Run({"wait 1"});
    ASSERT_NE(stages->GetSelectedStageView(), nullptr);
    EXPECT_EQ(stages->GetSelectedStageView()->GetId(), 1);
    fit.Look(*stages->node());
    BossTooltip* bosses = Open<BossTooltip>("boss_tooltip");
    fit.Look(*bosses->node());
    // Each of the four bosses has a look of its own.
    EXPECT_EQ(bosses->GetBossCount(), 4);
    Run({"wait 1"});
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestLooks, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
