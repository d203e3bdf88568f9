// The ways into and out of a battle, taken by real touches on the real screens.
#include <gmock/gmock.h>

#include <sstream>

#include "battle/model/model_handler_impl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/model/units/unit_list.h"
#include "battle/setup/records/unit_data.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/ui/results/ingame_result_v2.h"
#include "battle/ui/results/play_reward.h"
#include "battle/ui/results/revival_popup.h"
#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "player/data_mngr.h"
#include "player/progress.h"

namespace Ostrevan::Testing {

namespace {

using namespace Ingame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Drives the running game with text commands such as taps, key presses and waits, then compares
// what the screen shows with the player's profile and the battle's model. Each test opens a stage,
// which builds a new driver, and brings the battle to one situation by playing, by setting profile
// fields or by calling the model directly. It then goes through the screens that follow. The
// fixture's accessors read global instances, so they may be used only after a stage is open. Text
// is checked for overflow on the current screen only, which is why tests repeat that check after a
// change of screen.
constexpr int kPit = 410;  // the trapdoor

class BattleScreens : public testing::Test {
protected:
    // At 4:3, where there is the least room.
    void Open(const char* stage) {
        Driving::DriveOptions options;
        options.game.stage = stage;
        options.width = 1024;
        options.height = 768;
        // emplace destroys an earlier driver before it builds the next, so two games never run
        // side by side in one test.
        driver.emplace(options, output);
    }
    void OpenFirstStage() {
        Open("stage:1");
        Run({"wait-for Controls/Attack 10", "wait 0.5"});
    }
    void Run(std::initializer_list<const char*> lines) {
        for (const char* line : lines) driver->RunLine(line);
    }
    // The exit button comes up while amounts are still counting, so three more seconds pass before
    // a test reads final numbers.
    void WaitForResult() { Run({"wait-for Buttons/Exit 30", "wait 3"}); }
    // The leader is killed through the model, so the fall comes at once and does not hang on how a
    // fight goes.
    void FallAndWaitForOffer() {
        model().KillLeader();
        Run({"wait-for Revival 10", "wait 0.5"});
    }

    // An absent node simply gives false here. FindNode returns a reference, so the helpers that
    // use it need the node to be there.
    bool Shows(const char* node) { return !driver->FindNodes(node).empty(); }
    // Reads one label at or below the node. Where a node holds several labels, the path has to
    // lead to the wanted one, as with Experience/Level and Experience/Label.
    std::string Text(const char* node) { return driver->FindNode(node).GetComponentInChildren<Label>()->printedText(); }
    void ExpectAllTextFits() {
        // The command writes its list to the same stream as all others, so older output is dropped
        // first; otherwise an overflow reported for an earlier screen would be found again.
        output.str("");
        Run({"widgets"});
        EXPECT_THAT(output.str(), Not(HasSubstr("\"overflows\":true")));
    }
    // What the slots of that kind read.
    std::vector<int> Amounts(RewardType type) {
        std::vector<int> amounts;
        for (const auto* slot : driver->FindNode("Rewards/Slots").GetComponentsInChildren<UI::PlayReward>()) {
            // Counts are printed with thousands separators, so "1,234" becomes "1234" before
            // parsing. A label that is no number makes value() throw, which fails the test instead
            // of passing as 0.
            if (slot->GetRewardType() == type)
                amounts.push_back(ParseNumber<int>(ReplaceAll(slot->label->text(), ",", "")).value());
        }
        return amounts;
    }
    // Gives the name of the first slot of that kind, to build a tap path from. Without a match the
    // returned words end up in that path, where they tell why nothing was tapped.
    std::string SlotOf(RewardType type) {
        for (const auto* slot : driver->FindNode("Rewards/Slots").GetComponentsInChildren<UI::PlayReward>()) {
            if (slot->GetRewardType() == type) return slot->node()->Name();
        }
        return "no such slot";
    }
    // One kind can fill several slots, as gems do after a level-up: slots of 3, 10 and 10 give 23.
    // With no slot of the kind the total is 0.
    int Total(RewardType type) {
        int total = 0;
        for (int amount : Amounts(type)) total += amount;
        return total;
    }

    static DataMngr& data() { return *DataMngr::instance(); }
    static User& user() { return *data().user(); }
    static UI::UIMngr& ui() { return *UI::UIMngr::instance(); }
    // Looked up in the current world at each call, so that no test holds a reference across a
    // retry.
    static Model::ModelHandlerImpl& model() { return *World::Current().FindComponent<Model::ModelHandlerImpl>(); }

    // Declared before the driver, which writes to it: members are destroyed in reverse order, so
    // the stream outlives the driver.
    std::ostringstream output;
    std::optional<Driving::Driver> driver;
};

TEST_F(BattleScreens, AWinCountsUpToWhatTheProfileGained) {
    OpenFirstStage();
    // One point short of a full bar, so that the win brings a level-up along with the stage's own
    // rewards.
    user().exp = user().maxExp() - 1;
    // A copy, not a reference: the profile changes during the battle, and the gains are measured
    // against these values.
    const User before = user();
    Run({"fight"});
    WaitForResult();

    // The number of stars depends on how the bot fought, so the screen is compared with the stored
    // result and not with a fixed number.
    EXPECT_EQ(std::ssize(driver->FindNodes("Star")), data().GetUserStage(0, 1)->GetStar());
    EXPECT_EQ(Text("BossGoal"), "Defeat the boss (1/1)");
    EXPECT_EQ(Total(RewardType::Gold), user().gold - before.gold);
    EXPECT_GE(Amounts(RewardType::Gem).size(), 2u) << "the stage's gems and the level-up's";
    EXPECT_EQ(Total(RewardType::Gem), user().gem - before.gem);
    EXPECT_EQ(Text("Experience/Level"), "Lv. 2");
    EXPECT_EQ(Text("Experience/Label"), FormatText("{0} / {1}", user().exp, user().maxExp()));
    EXPECT_FALSE(Shows("Buttons/Retry"));
    ExpectAllTextFits();

    // A tap on another slot moves the tip to that slot's kind; a second tap on the same slot closes it.
    Run({"tap Slot1/Entrance/Plate"});
    EXPECT_THAT(Text("RewardTip"), HasSubstr("Gold"));
    ExpectAllTextFits();
    // Which slot the gems land in is looked up, while the gold is taken to be in the first.
    const std::string gems = "tap " + SlotOf(RewardType::Gem) + "/Entrance/Plate";
    driver->RunLine(gems);
    EXPECT_THAT(Text("RewardTip"), HasSubstr("Gems"));
    driver->RunLine(gems);
    EXPECT_FALSE(Shows("RewardTip"));
    Run({"tap Buttons/Exit", "wait 0.5"});
    EXPECT_FALSE(Shows("IngameRoot"));
}

// Each big star stands for the goal of the row under it and lights in its own place, so a missed goal leaves its own
// star dark: here the chests, between the boss and the time.
TEST_F(BattleScreens, AMissedGoalLeavesItsOwnStarDark) {
    OpenFirstStage();
    Run({"fight"});
    WaitForResult();
    auto* result = World::Current().FindComponent<UI::IngameResultV2>();
    ASSERT_NE(result, nullptr);
    // Stars are bits of one mask. The bits for the boss and the time are set and the one for the
    // chests is left out.
    constexpr int kBossAndTime = static_cast<int>(Stage_Star::Win) | static_cast<int>(Stage_Star::Time);
    // Shows a second result over that of the fight, with the chosen mask, so the missed goal does
    // not depend on what the bot achieved.
    result->ShowSingleResult(true, 60, 90, 270, 0, 3, false, false, kBossAndTime);
    // Three calls for two won stars: one for each place, so a star that moved up into the dark
    // place would show by now.
    result->ShowNextStar();
    result->ShowNextStar();
    result->ShowNextStar();
    EXPECT_TRUE(Shows("Left/Star"));
    EXPECT_FALSE(Shows("Middle/Star"));
    EXPECT_TRUE(Shows("Right/Star"));
    EXPECT_EQ(driver->FindNode("Left/Star/Goal").GetComponent<Sprite>()->spriteName(), "ico_boss");
    EXPECT_EQ(driver->FindNode("Right/Star/Goal").GetComponent<Sprite>()->spriteName(), "ico_clock");
    // A dark place has no star to carry the goal's icon, so the icon is looked for directly under
    // the place.
    EXPECT_EQ(driver->FindNode("Middle/Icon").GetComponent<Sprite>()->spriteName(), "ico_chest");
}

// The lesson on opening chests goes once the last chest is open, and is not shown again in that battle.
TEST_F(BattleScreens, TheChestLessonGoesOnceEveryChestIsOpen) {
    constexpr int kChestLesson = 79002;
    // Counts messages by the start of their printed text, since nodes of the same name can hold
    // other messages too.
    const auto lessonsShown = [&] {
        int shown = 0;
        for (const Node* text : driver->FindNodes("Message/Text"))
            if (text->GetComponent<Label>()->printedText().starts_with("Hit a chest to open it")) ++shown;
        return shown;
    };
    OpenFirstStage();
    ui().ShowMessage(kChestLesson, {}, 6);
    Run({"wait 0.3"});
    ASSERT_EQ(lessonsShown(), 1);
    // Chests are opened through the model by index, 0 to 2. The first two must leave the lesson
    // standing.
    model().GetBoxReward(0, {});
    model().GetBoxReward(1, {});
    Run({"wait 0.8"});
    EXPECT_EQ(lessonsShown(), 1) << "a chest is still shut";
    model().GetBoxReward(2, {});
    Run({"wait 0.8"});
    EXPECT_EQ(lessonsShown(), 0);
    // Asked for again, the lesson must stay away. The same 0.3 seconds was enough for it to appear
    // the first time, so the wait is not too short.
    ui().ShowMessage(kChestLesson, {}, 6);
    Run({"wait 0.3"});
    EXPECT_EQ(lessonsShown(), 0);
}

TEST_F(BattleScreens, OnlyTheGemsOfLevelUpsAreHeldBackAndEachInItsOwnSlot) {
    OpenFirstStage();
    // Drops whatever has been collected so far, so that the slots hold only the rewards given
    // here.
    data().ClearRewards();
    RewardFigure reward;
    reward.gem = 3;
    // Enough experience for two level-ups at once, which the assertion on level 3 confirms before
    // the slots are looked at.
    reward.exp = 3 * user().maxExp();
    data().GetReward(&reward);
    data().LevelUpUserToCurrent(nullptr);
    ASSERT_EQ(user().level, 3);

    ui().ShowResult(true, {}, {}, 0, false, false, 0);
    Run({"wait-for Buttons/Exit 5"});
    // As the exit appears, the 3 gems of the reward itself already read in full, while both
    // level-up slots still stand at 0.
    EXPECT_THAT(Amounts(RewardType::Gem), ElementsAre(3, 0, 0));
    Run({"wait 3"});
    // Each level-up has filled its own slot with 10. Gems merged into one slot would read 20 or 23
    // instead.
    EXPECT_THAT(Amounts(RewardType::Gem), ElementsAre(3, 10, 10));
}

TEST_F(BattleScreens, TheGoldOfOpenedBoxesFliesIntoTheGoldSlot) {
    OpenFirstStage();
    data().ClearRewards();
    // The gold is third in this list but is read from Slot1 below, so the screen is expected to
    // put the rewards in its own order.
    data().rewards = {{RewardType::Energy, 0, 5},
                      {RewardType::Token, 201, 2},
                      {RewardType::Gold, 0, 142},
                      {RewardType::Scroll, 1, 1}};
    // One random item of each grade from 1 to 5 makes the row much longer, which also puts the fit
    // of the text to the test.
    for (int grade = 1; grade <= 5; ++grade) data().AddItem(*DataMngr::GetRandomItem(grade), true);
    // The gold of the two opened boxes, 35 + 7 = 42, is held back from the 142, so the slot starts
    // at 100 and ends at 142. An open time of 0 still counts as open, while -1 marks a shut box,
    // whose 900 is added nowhere.
    const std::array golds{35, 7, 900}, openTimes{12, 0, -1};
    ui().resultMulti->ShowMultiResult(true, 0, 0, 0, 2, 3, golds, openTimes, true);

    Run({"wait-for Buttons/Exit 5"});
    EXPECT_EQ(Text("Slot1/Entrance/Count"), "100");
    Run({"wait 3", "expect Slot1/Entrance/Count 142", "expect Slot2/Entrance/Count 1",
         "expect Slot3/Entrance/Count 2"});
    // Showing the rewards uses them up, so a later result cannot list them a second time.
    EXPECT_FALSE(data().HasReward());
    ExpectAllTextFits();
}

TEST_F(BattleScreens, TheAdBonusIsAddedToItsSlotsAndHoldsTheExit) {
    OpenFirstStage();
    user().GetProgress(0)->level = 6;
    const int goldBefore = user().gold;
    Run({"fight"});
    WaitForResult();
    // Read before the bonus is taken, because the same slots are raised by it afterwards.
    const int won = Total(RewardType::Gold);
    EXPECT_EQ(Text("AdBonus/Preview"), "+" + FormatNumber(won, "N0"));
    ExpectAllTextFits();

    Run({"tap Buttons/AdBonus"});
    // Calls the quit handler while the ad is running, as a press on the exit would. The result
    // must stay open, for the slots are read next and the real exit is tapped only after that.
    ui().resultSingleReward->OnClickQuit();
    Run({"wait 6"});
    // The bonus equals the win: with 120 won, the slots and the gain in the profile must both come
    // to 240.
    EXPECT_EQ(Total(RewardType::Gold), 2 * won);
    EXPECT_EQ(user().gold - goldBefore, 2 * won);
    EXPECT_FALSE(Shows("Buttons/AdBonus"));
    Run({"tap Buttons/Exit", "wait 0.5"});
    EXPECT_FALSE(Shows("IngameRoot"));
}

TEST_F(BattleScreens, ALeaderIsRevivedForAnItemThenForGemsAndWins) {
    OpenFirstStage();
    // One item and enough gems: the first fall is paid for with the item, which leaves gems for
    // the second.
    user().revival = 1;
    user().gem = 100;
    FallAndWaitForOffer();
    EXPECT_FALSE(Shows("ReviveByAd"));
    ExpectAllTextFits();
    Run({"expect ReviveByItem/Content/Label x1", "tap ReviveByItem", "wait-for Controls/Attack 5", "wait 3"});
    EXPECT_EQ(user().revival, 0);

    FallAndWaitForOffer();
    // The price is taken from the button before the tap, since the offer is gone once it is paid
    // for.
    const int price = ParseNumber<int>(Text("ReviveByGems")).value();
    Run({"tap ReviveByGems", "wait-for Controls/Attack 5"});
    EXPECT_EQ(user().gem, 100 - price);
    // Paying with gems must not touch the item count, which would drop to -1 here.
    EXPECT_EQ(user().revival, 0);

    Run({"fight"});
    WaitForResult();
    EXPECT_TRUE(Shows("Opening/Victory"));
}

// Short of gems, the offer asks whether to open its gem shop, which sells gems there and then; the gems pay for
// the revival next.
TEST_F(BattleScreens, ALeaderShortOfGemsBuysThemInTheOffersGemShopAndIsRevived) {
    OpenFirstStage();
    user().revival = 1;
    user().gem = 20;
    FallAndWaitForOffer();
    Run({"tap ReviveByItem", "wait-for Controls/Attack 5", "wait 3"});
    FallAndWaitForOffer();
    const int price = ParseNumber<int>(Text("ReviveByGems")).value();
    // Guards the setup: were the price 20 or less, the tap would pay at once and no question would
    // come.
    ASSERT_GT(price, 20);
    Run({"tap ReviveByGems", "wait 0.5"});
    ASSERT_TRUE(Shows("AskGemShop/Window"));
    // Asking alone costs nothing, so the gems are untouched until the player confirms.
    EXPECT_EQ(user().gem, 20);
    ExpectAllTextFits();

    Run({"tap AskGemShop/Window/Body/Confirm", "wait 0.5"});
    ASSERT_TRUE(Shows("GemShop/Window"));
    EXPECT_FALSE(Shows("AskGemShop/Window"));
    ExpectAllTextFits();
    Run({"tap GemShop/Window/Body/GoodsList/Strip/View/Content/Gems/Grid/Goods/Card/Prices/Ad", "wait 6"});
    EXPECT_FALSE(Shows("GemShop/Window"));
    // How many gems the ad brings is not fixed here. They only have to cover the price, and the
    // revival must then take exactly that.
    const int gems = user().gem;
    ASSERT_GE(gems, price);

    Run({"tap ReviveByGems", "wait-for Controls/Attack 5"});
    EXPECT_EQ(user().gem, gems - price);
}

TEST_F(BattleScreens, AnAdTakenInTheOffersLastSecondStillRevives) {
    OpenFirstStage();
    user().revival = 0;
    FallAndWaitForOffer();
    // After 9.2 more seconds the count has gone from 10 to 1, so the tap below falls within the
    // last second.
    Run({"expect Seconds 10", "wait 9.2", "expect Seconds 1"});
    ExpectAllTextFits();
    Run({"tap ReviveByAd", "wait 1"});
    // Closing the offer while the ad runs must have no effect; otherwise the battle would end and
    // its controls would not return.
    ui().revivalPopup->OnCloseClicked();
    Run({"wait-for Controls/Attack 5"});
    EXPECT_EQ(user().revival, 0);
}

TEST_F(BattleScreens, AnOfferThatLapsesEndsInDefeat) {
    OpenFirstStage();
    user().revival = 0;
    user().tutorial = 100;
    FallAndWaitForOffer();
    // With the half second spent in the helper this is 9.5 seconds into the offer, so no result
    // may show yet. The offer runs out during the wait below.
    Run({"wait 9"});
    EXPECT_FALSE(Shows("Result"));
    WaitForResult();
    EXPECT_TRUE(Shows("Opening/Defeat"));
    EXPECT_TRUE(Shows("Advice/Tip"));
    EXPECT_FALSE(Shows("Buttons/Revive")) << "there is no item to pay with";
    ExpectAllTextFits();
}

TEST_F(BattleScreens, FallingThroughAPitIsADefeatWithNoOffer) {
    Open("stage:12");
    Run({"wait-for Controls/Attack 10", "wait 0.5"});
    // An item is in hand, so the lack of an offer cannot be put down to having nothing to pay
    // with.
    user().revival = 1;
    Model::Unit* leader = model().GetLeader(model().GetMyTeam()->GetWorldMask());
    const Model::Unit* pit = nullptr;
    // The pit is itself a unit of one of the teams, so all teams are searched for its id.
    for (const Model::Team* team : Model::LastToFirst(model().GetTeams())) {
        for (const Model::Unit* unit : Model::LastToFirst(team->GetUnits())) {
            if (unit->GetUnitData()->id == kPit) pit = unit;
        }
    }
    ASSERT_TRUE(pit);
    // Puts the leader on the pit directly, so the test does not depend on finding a way there.
    leader->GetPhy()->ResetRootPos(pit->GetPhy()->GetRootPos());
    // Looks for the offer at every turn, which a plain wait for the exit would not do: an offer
    // that came and went would be missed. Running out of turns fails nothing here, but then the
    // check for the defeat does.
    for (int frame = 0; frame < 1800 && !Shows("Buttons/Exit"); ++frame) {
        ASSERT_FALSE(Shows("Revival")) << "a leader who fell leaves no place to be revived at";
        driver->RunFrames();
    }
    Run({"wait 3"});
    EXPECT_TRUE(Shows("Opening/Defeat"));
}

TEST_F(BattleScreens, RunningOutOfTimeIsADefeat) {
    OpenFirstStage();
    user().revival = 0;
    model().SetTimeLimit(3);
    // The notice precedes the result, so it has to be caught first.
    Run({"wait-for Notices/TimeOver 10"});
    WaitForResult();
    EXPECT_TRUE(Shows("Opening/Defeat"));
}

TEST_F(BattleScreens, GivingUpAndRetryingStartsAfreshAndTheNextResultPlaysAgain) {
    OpenFirstStage();
    Run({"wait 3", "tap Status/Pause", "wait 0.5"});
    ExpectAllTextFits();
    Run({"tap GiveUp"});
    WaitForResult();
    EXPECT_TRUE(Shows("Opening/Defeat"));
    ExpectAllTextFits();

    Run({"tap Buttons/Retry", "wait-for Controls/Attack 10", "wait 3"});
    // This retry comes from the pause window, the one before it from the result. The 0.1 seconds
    // let the old battle go, since its attack button could otherwise satisfy the wait at once.
    Run({"key escape", "wait 0.5", "tap Single/Window/Body/Buttons/Retry", "wait 0.1", "wait-for Controls/Attack 10"});
    // Three seconds were played before this retry, so a clock that was not reset would read 3 or
    // more.
    EXPECT_LT(model().GetPlayTime(), 1);

    Run({"key escape", "wait 0.5", "tap GiveUp", "wait-for Result 5"});
    // The result is up but its exit is not, so the opening plays from its start again and nothing
    // is left over from the first result.
    EXPECT_FALSE(Shows("Buttons/Exit"));
    WaitForResult();
    Run({"key return", "wait 0.5"});
    EXPECT_FALSE(Shows("IngameRoot"));
}

TEST_F(BattleScreens, TheExplorerPansOnlyByADragAndWaitsForTheAnswerToItsQuestion) {
    Open("tutorial:1");
    Run({"wait-for ExplorerStart 10", "wait 0.5"});
    ExpectAllTextFits();
    const Vec3 start = Camera::main()->node()->Position();
    // A move of 35 pixels is still taken for a tap, so the camera must not shift at all. The next
    // move ends 200 by 120 pixels from the press and counts as a drag.
    Run({"press 0 500 400", "wait 0.1", "move 0 535 400", "wait 0.1"});
    EXPECT_EQ(Camera::main()->node()->Position(), start);
    Run({"move 0 700 520", "wait 0.1", "release 0"});
    EXPECT_GT(Distance(Camera::main()->node()->Position(), start), 1);

    // The wait outlasts the countdown. At 0 the question is still open and the battle goes on only
    // once Stay is tapped.
    Run({"tap ExplorerLeave", "wait 61", "expect Countdown/Label 0"});
    ExpectAllTextFits();
    Run({"tap Stay", "wait-for Controls/MoveStick 10", "tap Status/Pause", "wait 0.5"});
    ExpectAllTextFits();
    Run({"tap Resume", "fight"});
    WaitForResult();
    EXPECT_TRUE(Shows("LeagueResult/Result"));
    ExpectAllTextFits();
}

TEST_F(BattleScreens, ATowerIsPlacedInTheDefenceBattleAlsoAfterARetry) {
    Open("stage:7");
    // The second pass runs in the battle restarted at the end of the first, and must find
    // everything as new, including a tally of 0/4.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Run({"wait-for ShowTowers 10", "wait 4", "expect ShowTowers/Tally/Count 0/4"});
        // The two panels exclude each other: opening the towers has to close the barracks.
        Run({"tap ShowBarracks", "wait 0.1", "tap ShowTowers", "wait 0.1"});
        EXPECT_FALSE(Shows("Barracks/Summon"));
        ExpectAllTextFits();
        Run({"tap Towers/Summon", "wait-for Selection 1"});
        EXPECT_FALSE(Shows("Towers/Summon"));

        // The tower is placed by a drag and set down on release. The text is checked in between,
        // with the finger still down.
        Run({"press 0 500 260", "wait 0.1", "move 0 620 260", "wait 0.2"});
        ExpectAllTextFits();
        Run({"release 0", "wait 2", "expect ShowTowers/Tally/Count 1/4"});
        EXPECT_FALSE(Shows("Selection"));
        ExpectAllTextFits();
        Run({"tap Status/Pause", "wait 0.5", "tap Buttons/Retry", "wait 0.1"});
    }
}

// A tap on a placed tower asks whether to pull it down; only a yes takes it off the field.
TEST_F(BattleScreens, APlacedTowerIsPulledDownOnlyWhenThePlayerSaysYes) {
    constexpr int kArrowTower = 504;
    Open("stage:7");
    Run({"wait-for ShowTowers 10", "wait 4", "tap ShowBarracks", "wait 0.1", "tap ShowTowers", "wait 0.1"});
    Run({"tap Towers/Summon", "wait-for Selection 1"});
    Run({"press 0 500 260", "wait 0.1", "move 0 500 200", "wait 0.2", "release 0", "wait 2"});
    Run({"expect ShowTowers/Tally/Count 1/4"});
    // Searches anew at each call and gives null once the tower is gone. A pointer kept from before
    // the demolition could not be relied on.
    const auto tower = [&]() -> Model::Unit* {
        for (Model::Unit* unit : Model::LastToFirst(model().GetMyTeam()->GetUnits()))
            if (unit->GetUnitData() && unit->GetUnitData()->id == kArrowTower && unit->GetTrap()) return unit;
        return nullptr;
    };
    ASSERT_TRUE(tower());
    // Aims one unit above the tower's foot, at its body, and turns that into screen coordinates.
    // Both taps use this one point, so the camera must stay where it is between them.
    const Vec3 at = Camera::main()->WorldToScreenPoint(tower()->GetPhy()->GetRootPos() + Vec3(0, 1, 0));
    const std::string tapTower = fmt::format("tap {} {}", at.x, at.y);

    Run({tapTower.c_str(), "wait-for Demolish/Window 2", "wait 0.3"});
    ExpectAllTextFits();
    Run({"tap Demolish/Window/Body/No", "wait 1"});
    EXPECT_FALSE(Shows("Demolish/Window"));
    EXPECT_TRUE(tower());
    Run({"expect ShowTowers/Tally/Count 1/4"});

    Run({tapTower.c_str(), "wait-for Demolish/Window 2", "wait 0.3", "tap Demolish/Window/Body/Yes", "wait 1"});
    EXPECT_FALSE(Shows("Demolish/Window"));
    EXPECT_FALSE(tower());
    Run({"expect ShowTowers/Tally/Count 0/4"});
    driver->Finish();
}

TEST_F(BattleScreens, ASprintShowsItsStandingsOnTheRoadAtTheBossAndInTheResult) {
    Open("sprint:1");
    Run({"card-level 5", "fight 15"});
    EXPECT_EQ(driver->FindNodes("Racer/Me").size(), 1u);
    ExpectAllTextFits();
    // When the racers reach the boss is not fixed, so the fight goes on in steps of one second,
    // 120 at most, until the boss standings show.
    for (int second = 0; second < 120 && !Shows("BossRace"); ++second) Run({"fight 1"});
    ASSERT_TRUE(Shows("BossRace"));
    EXPECT_FALSE(Shows("Road"));
    Run({"fight 3"});
    ExpectAllTextFits();

    Run({"fight"});
    WaitForResult();
    std::vector<std::string> names;
    for (int rank = 1; rank <= 6; ++rank) {
        const Node& place = driver->FindNode(FormatText("Standings/Rank{0}", rank));
        ASSERT_TRUE(place.FindDeep("Rank"));
        EXPECT_EQ(place.FindDeep("Rank")->GetComponent<Label>()->text(), std::to_string(rank));
        names.push_back(place.FindDeep("Name")->GetComponent<Label>()->text());
    }
    // The player must be among the six racers exactly once; a name missing or listed twice points
    // to wrongly merged standings.
    EXPECT_THAT(names, testing::Contains(user().name).Times(1));
    ExpectAllTextFits();
}

TEST_F(BattleScreens, AWonTowerFloorOffersTheNext) {
    Open("tower:4");
    Run({"wait-for Controls/Attack 10"});
    // The result is called up without a fight, since only the buttons offered after a win matter
    // here.
    ui().ShowResult(true, {}, {}, 0, false, false, 0);
    WaitForResult();
    EXPECT_FALSE(Shows("Checkpoint"));
    EXPECT_TRUE(Shows("Buttons/Next"));
    ExpectAllTextFits();
}

}  // namespace
}  // namespace Ostrevan::Testing
