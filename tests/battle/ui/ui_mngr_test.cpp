/*
 * Checks the UI manager against a model that writes its commands down and an outgame that keeps a
 * question's answer for the test to give. Presses go in through the manager's own methods, its
 * pause button or a tutorial step, and what gets through appears in the command list, in order.
 * The manager starts with input blocked and ShowStart opens it, so a test that needs attack or
 * follow calls that first. Call-outs are checked by their index in the manager's list.
 */
#include "battle/ui/manager/ui_mngr.h"

#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/hud/event_tween.h"
#include "battle/ui/input/attack_button.h"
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
    void SetCardSummonTutorial(int index) override { commands.push_back("only card " + std::to_string(index)); }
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
    void CollectSwitchSpots(bool, std::vector<Vec3>&) override {}
    void Withdraw() override { commands.push_back("withdraw"); }
    void ReviveLeader() override { commands.push_back("revive"); }
    bool CanShowIngameSetting() override { return true; }

    std::vector<std::string> commands;
    // Turned off to hold back a tutorial's summon.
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
    // Nothing is answered here: the yes is kept, and a test calls it when it likes, or never. The
    // no is dropped.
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
        // The pause button is in place before Init, so that the manager can take up its clicks.
        ui->Init();
        ui->SetModel(&model);
    }

    CommandLog model;
    UIMngr* ui = Node::Create("UI")->AddComponent<UIMngr>();
};

TEST_F(UiManager, BlockedInputLetsOnlyReleasesAndSummonsThrough) {
    // Tries one press of each kind from an empty list, so each round shows just what got through
    // at that moment.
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

    // The manager is not told of the popup; that it is there is enough to block input again.
    Node::Create("Popup")->AddComponent<TimeStopPopup>();
    pressAll();
    EXPECT_THAT(model.commands, ElementsAre("attack end", "summon 2"));
    // The fixture's members are destroyed before its WorldTest base, so the manager lets go of the
    // model here, while the model still exists.
    ui->SetModel(nullptr);
}

TEST_F(UiManager, ABattleLeftWhilePausedDoesNotTurnTheNextPauseRound) {
    // Leaves the manager paused when Reset comes. Had the pause outlived it, the two clicks below
    // would give "resume" and then "pause".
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
    // A copy, because it stands for an answer given after its battle has gone; the next Withdraw
    // puts a new one in the shell.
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
    // The cases agree with groups of five levels, each named by its first: 7 and 10 both lie in 6
    // to 10 and give 6, while 11 begins the next group and gives itself.
    for (const auto& [level, next] : {std::pair(7, 6), std::pair(10, 6), std::pair(11, 11)}) {
        scenes->LoadTowerScene(1, 1, level, nullptr, nullptr);
        ui->Withdraw();
        EXPECT_EQ(shell->towerLevel, next);
    }
}

TEST_F(UiManager, ATutorialsSummonWaitsForTheAi) {
    model.aiOn = false;
    Node::Create("Tutorial")->AddComponent<Tutorial>()->Summon();
    // The summon must be held, not lost: nothing comes while the AI is off, and a single command
    // follows once it is on.
    RunFrames(3);
    EXPECT_THAT(model.commands, IsEmpty());
    model.aiOn = true;
    RunFrames(3);
    EXPECT_THAT(model.commands, ElementsAre("summon 1"));
}

// A passing call-out gives way to the next one of its row, which stands in its place; one that stays up until it is
// answered, and those of another row, are left.
TEST_F(UiManager, APassingCallOutGivesWayToTheNextOfItsRow) {
    Node* row = Node::Create("Hints");
    Node* other = Node::Create("Lessons");
    const auto add = [&](Node* parent, float duration) {
        Node* callOut = Node::Create(fmt::format("CallOut{}", ui->eventUis.size()));
        callOut->SetParent(parent);
        callOut->SetActive(false);
        auto* tween = callOut->AddComponent<EventTween>();
        tween->duration = duration;
        ui->eventUis.emplace_back(tween);
    };
    // A duration of 0 makes a call-out that stays until it is answered. By index, 0 and 3 pass and
    // share a row, 1 stays in that same row, and 2 passes in the other.
    add(row, 5);
    add(row, 0);
    add(other, 5);
    add(row, 5);
    // 1 is shown ahead of 0: shown after it, it would be the next of the row and take its place.
    for (const int index : {1, 0, 2}) ui->ShowEventUi(index);
    const auto up = [&](int index) { return ui->IsEventUiOn(index); };
    ASSERT_TRUE(up(0) && up(1) && up(2));
    ui->ShowEventUi(3);
    EXPECT_FALSE(up(0));
    EXPECT_TRUE(up(1) && up(2) && up(3));
    // The order of the list does not matter: an earlier index takes the place of a later one too.
    ui->ShowEventUi(0);
    EXPECT_TRUE(up(0) && !up(3));
}

// The lesson steps that the tutorial stage's call-outs may call: each closes its own call-out and then presses what a
// player would press.
TEST_F(UiManager, ATutorialsStepsCloseTheirCallOutsAndPressForThePlayer) {
    for (int index = 0; index < 19; ++index) {
        Node* callOut = Node::Create(fmt::format("CallOut{}", index));
        callOut->SetActive(false);
        ui->eventUis.emplace_back(callOut->AddComponent<EventTween>());
    }
    ui->follow = Node::Create("Follow")->AddComponent<Button>();
    ui->attack = Node::Create("Attack")->AddComponent<AttackButton>();
    // Hidden first, so that the check after the loop can tell that a step showed it.
    SetActive(ui->follow.get(), false);
    // Opens input; without it attack and follow would be blocked and their steps would leave no
    // command.
    ui->ShowStart();
    const auto up = [&](int index) { return ui->IsEventUiOn(index); };
    for (int index = 0; index < 19; ++index) ui->ShowEventUi(index);
    auto* lessons = Node::Create("Lessons")->AddComponent<Tutorial>();

    struct Step {
        void (Tutorial::*step)();
        // Index of the call-out that the step closes, or -1 for a step where none is checked.
        int closes;
        std::vector<std::string> commands;
    };
    const Step steps[] = {
        {&Tutorial::FollowPress, 4, {"follow"}},
        {&Tutorial::AttackPress, 6, {"attack"}},
        {&Tutorial::HideSwitchText, 12, {}},
        {&Tutorial::RoamingFollow, 13, {"follow"}},
        {&Tutorial::WyvelSkill, 15, {"summon 0"}},
        {&Tutorial::SetCardSummonTutorial2, -1, {"only card 2"}},
        {&Tutorial::SetCardSummonTutorial3, -1, {"only card 3"}},
        {&Tutorial::SetCardSummonTutorial4, -1, {"only card 4"}},
    };
    for (const Step& step : steps) {
        model.commands.clear();
        (lessons->*step.step)();
        RunFrames(2);
        EXPECT_THAT(model.commands, testing::ElementsAreArray(step.commands)) << step.closes;
        if (step.closes >= 0) {
            EXPECT_FALSE(up(step.closes)) << step.closes;
        }
    }
    EXPECT_TRUE(ui->follow->node()->IsActive()) << "pressing follow for the player shows it";

    // The bonus lessons lead from one call-out to the next, and the reminder goes for good.
    lessons->SelectSpBonusPopup();
    // Call-out 5 is the reminder: after the step above it stays down even when it is asked for.
    ui->ShowEventUi(5);
    EXPECT_FALSE(up(5));
    ui->ShowEventUi(6);
    lessons->SelectSpBonus();
    EXPECT_TRUE(!up(6) && up(8));
    lessons->UseSpPotion();
    EXPECT_TRUE(!up(8) && up(9));
    ui->SetModel(nullptr);
}

}  // namespace

}  // namespace Ostrevan::Testing
