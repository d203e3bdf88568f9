#include "battle/ui/manager/ui_mngr.h"

#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/manager/outgame_shell.h"
#include "battle/ui/manager/time_stop_popup.h"
#include "battle/ui/manager/tutorial.h"
#include "engine/ui/button.h"
#include "player/data_mngr.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {

namespace {

using namespace Ingame::UI;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes down the commands that it is given.
struct CommandLog : Ingame::View::IModelToUi {
    void SetUpdateOnOff(bool) override {}
    bool IsAiUpdateOn() override { return aiOn; }
    void ClearCardSummonTutorial() override {}
    void SetCardSummonTutorial(int) override {}
    void Restart() override {}
    void Pause(Node*) override { commands.push_back("pause"); }
    void Resume(Node*) override { commands.push_back("resume"); }
    void StartClock() override {}
    void StartClockIn(float) override {}
    void PauseClock() override {}
    void ResumeClock() override {}
    float GetPlayTime() override { return 0; }
    void UserMove(const Vec3&) override {}
    void UserMoveStart() override {}
    void UserMoveEnd() override {}
    void UserAttack() override { commands.push_back("attack"); }
    void UserAttackEnd() override { commands.push_back("attack end"); }
    void UserSummon(int index) override { commands.push_back("summon " + std::to_string(index)); }
    void UserFollow(bool) override { commands.push_back("follow"); }
    bool HasMyBoss() override { return false; }
    void Withdraw() override { commands.push_back("withdraw"); }
    void ReviveLeader() override { commands.push_back("revive"); }
    bool CanShowIngameSetting() override { return true; }

    std::vector<std::string> commands;
    bool aiOn = true;
};

// An outgame that leaves each question open.
struct AskingShell : Component, IOutgameShell {
    void Init() override {}
    void ShowLoading(bool) override {}
    void ShowLoading(float, bool) override {}
    void ShowSetting(bool) override {}
    void ShowOutgame(bool) override {}
    void UpdateUser(bool) override {}
    void ShowTowerExit(int level, Action onYes, Action) override {
        towerLevel = level;
        yes = onYes;
    }
    void ShowSprintExit(Action onYes, Action) override { yes = onYes; }
    void ShowSeasonEnd(Action callback) override { yes = callback; }
    void ShowNetworkFailRetry(Action onYes, Action) override { yes = onYes; }

    int towerLevel = 0;
    Action yes;
};

class UiManager : public WorldTest {
protected:
    UiManager() {
        // Off, so that it does not start the app.
        ui->SetEnabled(false);
        ui->pause = Node::Create("Pause")->AddComponent<Button>();
        ui->Init();
        ui->SetModel(&model);
    }

    CommandLog model;
    UIMngr* ui = Node::Create("UI")->AddComponent<UIMngr>();
};

TEST_F(UiManager, BlockedInputLetsOnlyReleasesAndSummonsThrough) {
    const auto pressAll = [&] {
        model.commands.clear();
        ui->AttackButton();
        ui->OnReleaseAttackButton();
        ui->FollowToggle();
        ui->SkillButton(2);
    };
    pressAll();
    EXPECT_THAT(model.commands, ElementsAre("attack end", "summon 2"));

    ui->ShowStart();
    pressAll();
    EXPECT_THAT(model.commands, ElementsAre("attack", "attack end", "follow", "summon 2"));

    Node::Create("Popup")->AddComponent<TimeStopPopup>();
    pressAll();
    EXPECT_THAT(model.commands, ElementsAre("attack end", "summon 2"));
    ui->SetModel(nullptr);
}

TEST_F(UiManager, ABattleLeftWhilePausedDoesNotTurnTheNextPauseRound) {
    ui->pause->OnClick();
    ui->Reset();
    model.commands.clear();
    ui->pause->OnClick();
    ui->pause->OnClick();
    EXPECT_THAT(model.commands, ElementsAre("pause", "resume"));
}

TEST_F(UiManager, AnAnswerToAQuestionOfAnEarlierBattleIsDropped) {
    auto* shell = Node::Create("Shell")->AddComponent<AskingShell>();
    IOutgameShell::instance = shell;
    Node::Create("Scenes")->AddComponent<SceneMngr>()->LoadSprintScene(1, 2, nullptr, nullptr);

    ui->Withdraw();
    const auto staleYes = shell->yes;
    ui->Reset();
    staleYes();
    EXPECT_THAT(model.commands, IsEmpty());

    ui->Withdraw();
    shell->yes();
    EXPECT_THAT(model.commands, ElementsAre("withdraw"));
}

TEST_F(UiManager, GivingUpInTheTowerNamesTheLevelToGoOnFrom) {
    auto* shell = Node::Create("Shell")->AddComponent<AskingShell>();
    IOutgameShell::instance = shell;
    auto* scenes = Node::Create("Scenes")->AddComponent<SceneMngr>();
    for (const auto& [level, next] : {std::pair(7, 6), std::pair(10, 6), std::pair(11, 11)}) {
        scenes->LoadTowerScene(1, 1, level, nullptr, nullptr);
        ui->Withdraw();
        EXPECT_EQ(shell->towerLevel, next);
    }
}

TEST_F(UiManager, ATutorialsSummonWaitsForTheAi) {
    model.aiOn = false;
    Node::Create("Tutorial")->AddComponent<Tutorial>()->Summon();
    RunFrames(3);
    EXPECT_THAT(model.commands, IsEmpty());
    model.aiOn = true;
    RunFrames(3);
    EXPECT_THAT(model.commands, ElementsAre("summon 1"));
}

}  // namespace

}  // namespace Ostrevan::Testing
