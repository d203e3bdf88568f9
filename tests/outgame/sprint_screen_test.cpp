/*
 * Tests the sprint screen from the outside: taps go in through buttons, and the results are read
 * from label texts, active nodes, the controller's mode and the list of calls made to the shell.
 * The SprintScreen fixture loads the tables, opens a season, builds the screen from one JSON
 * template and gives the controller callbacks that write their names into calls. A test sets the
 * user's data first, then enters and resumes the screen, since clicks count only after Resume.
 * Answers that would come from a server are given by calling the controller's response methods
 * directly. The last test stands apart and checks one setting of a tier list without the
 * controller.
 */
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_sprint_ranker.h"
#include "core/tables/db_sprint_tier.h"
#include "core/tables/db_stage_type.h"
#include "core/text/local_mngr.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"
#include "outgame/competitive/components.h"
#include "outgame/competitive/sprint/sprint_ctrl_v2.h"
#include "outgame/competitive/sprint/sprint_view_v2.h"
#include "outgame/outgame_data_test.h"
#include "player/server_time_util.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;

// Parts of the sprint screen that the tests look at, as small as the views allow.
constexpr std::string_view kRankerRow =
    R"({"SprintRankerViewV2": {"_icon_1_3": "$Medal", "_rankLabel_1_3": "$Medal/Rank",
    "_icon_4": "$Place", "_rankLabel_4": "$Place/Rank", "_percentLabel": "$Percent", "_nameLabel": "$Name",
    "_tierStepLabel": "$Step", "_pointLabel": "$Points", "_rewardRoot": "$Reward", "_rewardLabel": "$Reward/Gems",
    "_showDeck": "$Deck", "_fx_currentUser": "$Own"},
  "children": [{"name": "Medal", "Sprite": {}, "children": [{"name": "Rank", "Label": {}}]},
               {"name": "Place", "Sprite": {}, "children": [{"name": "Rank", "Label": {}}]},
               {"name": "Percent", "Label": {}}, {"name": "Name", "Label": {}}, {"name": "Step", "Label": {}},
               {"name": "Points", "Label": {}}, {"name": "Reward", "children": [{"name": "Gems", "Label": {}}]},
               {"name": "Deck", "Button": {}, "ButtonHandler": {}}, {"name": "Own", "active": false}]})";

// Sprites of the shipped art, which the game's sprite index may hold from an earlier test.
constexpr std::string_view kMedals =
    R"({"iconSpriteName_1": "ico_medal_1", "iconSpriteName_2": "ico_medal_2", "iconSpriteName_3": "ico_medal_3")";

// Names a node of the templates above.
std::string Named(std::string_view name, std::string_view json) {
    // Inserts right after the opening brace, so the text must begin with "{" and hold at least one
    // member to follow the comma. Named("Row", kRankerRow) starts with {"name": "Row",
    // "SprintRankerViewV2": and so on.
    std::string node(json);
    node.insert(1, fmt::format(R"("name": "{}", )", name));
    return node;
}

// Has no name of its own, because ScreenJson places it six times, as R1 to R6.
constexpr std::string_view kRecordUser =
    R"({"SprintRecordUserViewV2": {"_rankIcon_1_3": "$Medal", "_rankIcon_etc": "$Place",
    "_rankIcon_fail": "$Out", "_rankLabel": "$Rank", "_userName": "$Name"},
  "children": [{"name": "Medal", "Sprite": {}}, {"name": "Place", "Sprite": {}}, {"name": "Out", "Sprite": {}},
               {"name": "Rank", "Label": {}}, {"name": "Name", "Label": {}}]})";

// Literal braces are doubled for fmt, while the parts put in as arguments keep single ones.
// kMedals leaves its object open: the ranking adds iconSpriteName_default before closing it, and
// the history closes it at once. The Points label starts as "-", so a number there shows that the
// view has written to it.
std::string ScreenJson() {
    std::string racers;
    // One slot for each racer of a full race; a race with fewer leaves the rest hidden.
    for (int slot = 1; slot <= 6; ++slot)
        racers += (slot > 1 ? "," : "") + Named(fmt::format("R{}", slot), kRecordUser);
    return fmt::format(R"({{"name": "Sprint", "active": false,
  "SprintViewV2": {{"_playButtonView": "$Play", "_rankerList": "$Ranking", "_tierUpView": "$TierUp",
    "_seasonRewardView": "$SeasonReward", "_historyView": "$History", "_matchingView": "$Matching",
    "_tierNameLabel": "$TierName", "_userPoint": "$Points", "_rankingButton": "$ToRanking", "_historyButton": "$ToHistory",
    "_back": "$Back", "_background": "$Background", "_bgFxWidget": "$Background"}},
  "children": [
    {{"name": "TierName", "Label": {{}}}}, {{"name": "Points", "Label": {{"text": "-"}}}},
    {{"name": "ToRanking", "Button": {{}}, "ButtonHandler": {{}}}}, {{"name": "ToHistory", "Button": {{}}, "ButtonHandler": {{}}}},
    {{"name": "Back", "Button": {{}}, "ButtonHandler": {{}}}}, {{"name": "Background", "Sprite": {{}}, "Button": {{}}, "ButtonHandler": {{}}}},
    {{"name": "Play", "SprintPlayButtonViewV2": {{"_button": "$Play/Button", "_mainTextLabel": "$Play/Button/Caption",
        "_playCostRoot": "$Play/Button/Cost", "_playCostLabel": "$Play/Button/Cost/Label"}},
      "children": [{{"name": "Button", "Button": {{}}, "ButtonHandler": {{}}, "children": [{{"name": "Caption", "Label": {{}}}},
                   {{"name": "Cost", "children": [{{"name": "Label", "Label": {{}}}}]}}]}}]}},
    {{"name": "Matching", "active": false, "SprintMatchingViewV2": {{"_playerCount": "$Count", "_cancel": "$Cancel", "_cancelLabel": "$Cancel/Label"}},
      "children": [{{"name": "Count", "Label": {{}}}}, {{"name": "Cancel", "Button": {{}}, "ButtonHandler": {{}}, "children": [{{"name": "Label", "Label": {{}}}}]}}]}},
    {{"name": "Ranking", "active": false, "SprintRankerListV2": {{"_rankerGrid": "$Ranking/Grid", "_rankerPrefab": "$Ranking/Templates/Row",
        "_user": "$Ranking/Own", "_back": "$Ranking/Close", "_sharedViewData": {medals}, "iconSpriteName_default": "ico_ranking"}}}},
      "children": [{{"name": "Templates", "active": false, "children": [{row}]}},
        {{"name": "Grid", "Grid": {{}}}}, {own}, {{"name": "Close", "Button": {{}}, "ButtonHandler": {{}}}}]}},
    {{"name": "History", "active": false, "SprintHistoryViewV2": {{"_recordGrid": "$History/Grid", "_recordPrefab": "$History/Templates/Race", "_sharedViewData": {medals}}}}},
      "children": [{{"name": "Templates", "active": false, "children": [{{"name": "Race", "SprintRecordViewV2": {{"_userPoint": "$Points",
          "_userPointChange": "$Change", "_players": ["$R1", "$R2", "$R3", "$R4", "$R5", "$R6"]}},
        "children": [{{"name": "Points", "Label": {{}}}}, {{"name": "Change", "Label": {{}}}}, {racers}]}}]}},
        {{"name": "Grid", "Grid": {{}}}}]}},
    {{"name": "TierUp", "active": false, "SprintTierUpViewV2": {{"_text": "$TierUp/Text", "_button": "$TierUp/Ok"}},
      "children": [{{"name": "Text", "Label": {{}}, "QelLocalization": {{"localId": 86005}}}}, {{"name": "Ok", "Button": {{}}, "ButtonHandler": {{}}}}]}},
    {{"name": "SeasonReward", "active": false, "SprintSeasonRewardViewV2": {{"_text": "$SeasonReward/Text", "_button": "$SeasonReward/Ok"}},
      "children": [{{"name": "Text", "Label": {{}}, "QelLocalization": {{"localId": 4226}}}}, {{"name": "Ok", "Button": {{}}, "ButtonHandler": {{}}}}]}}]}})",
                       fmt::arg("medals", kMedals), fmt::arg("racers", racers),
                       fmt::arg("row", Named("Row", kRankerRow)), fmt::arg("own", Named("Own", kRankerRow)));
}

// The sprint screen and its controller on a real data manager, with seven tiers, three paid ranks and a season that
// is running. Every callback of the shell is counted.
class SprintScreen : public OutgameDataTest {
protected:
    SprintScreen() {
        RegisterCompetitiveComponents();
        // The tier is the last row whose point has been reached: 130 lies between 120 and 180 and
        // so is tier 4. The rank columns hold the change of points by place, +8 for the first and
        // -12 for the fifth and sixth, which the history test relies on.
        LoadTable<DbSprintTier>(
            "id,point,seasonReward,rank1,rank2,rank3,rank4,rank5,rank6,icon,name\n"
            "1,0,30,8,3,0,0,-12,-12,tier_iron,86100\n2,30,40,8,3,0,0,-12,-12,tier_iron,86101\n"
            "3,70,0,8,3,0,0,-12,-12,tier_iron,86102\n4,120,60,8,3,0,0,-12,-12,tier_iron,86103\n"
            "5,180,70,8,3,0,0,-12,-12,tier_iron,86104\n6,250,80,8,3,0,0,-12,-12,tier_bronze,86105\n"
            "7,330,90,8,3,0,0,-12,-12,tier_bronze,86106");
        LoadTable<DbIngameRule>("id,value\n5,100\n6,100\n10001,300\n10002,1\n10003,100");
        // Ranks 1 to 3 pay gems; a rank without a row here pays none.
        LoadTable<DbSprintRanker>("id,reward\n1,50\n2,20\n3,10");
        // Each stage type costs 5 energy, the amount behind the "-5" on the play button.
        LoadTable<DbStageType>("id,cost\n0,5\n1,5\n2,5");
        LoadTexts(
            "id,english\n4181,Race!\n4150,Claim reward\n4226,Tier {0}: {1} gems\n4227,Rank {0}: {1} gems\n"
            "86005,You have reached {0}!\n86100,Iron V\n86101,Iron IV\n86102,Iron III\n86103,Iron II\n"
            "86104,Iron I\n86105,Bronze V\n86106,Bronze IV");
        Node::Create("LocalMngr")->AddComponent<LocalMngr>();
        StartData();
        // Tests that need the player among rankers or racers use this id, 7.
        user().id = 7;
        user().energy = 50;
        user().energyTimer = Now();
        OpenSeason();

        // Built only after the data has started and the season is open, so the views find both
        // when they are set up.
        view = Instantiate(Templates::Build("sprint", Json::Parse(ScreenJson()).value()))->GetComponent<SprintViewV2>();
        ctrl = std::make_shared<SprintCtrlV2>(SprintCtrlV2::Args{
            .view = view,
            .onExit = [this](bool forced) { calls.push_back(forced ? "exit forced" : "exit"); },
            .isLocked = [] { return false; },
            .startMatching = [this] { calls.push_back("startMatching"); },
            .stopMatching =
                [this] {
                    // Plays the shell's part: it stops the running count first and then tells the
                    // controller, so that no step of the search goes on after the controller has
                    // left it.
                    calls.push_back("stopMatching");
                    matching.Stop();
                    ctrl->StopMatching();
                },
            .startPlay = [this](int stageType) { calls.push_back(fmt::format("startPlay {}", stageType)); },
            .getSeasonReward = [this] { calls.push_back("getSeasonReward"); },
            .setTierUpEnd = [this] { calls.push_back("setTierUpEnd"); },
            .showBuyEnegry = [this] { calls.push_back("showBuyEnergy"); },
            .showOffSeason = [this](int restTime) { calls.push_back(fmt::format("offSeason {}", restTime)); },
        });
    }

    int Now() const { return ServerTimeUtil::instance()->GetUnixtime(); }
    // The arguments are the present time, the start and the end, here an hour ago and a day ahead.
    void OpenSeason() { user().sprintTrxn.UpdateSeasonTime(Now(), Now() - 3600, Now() + 86400); }
    // The season opens in an hour and a half.
    void CloseSeason() { user().sprintTrxn.UpdateSeasonTime(Now(), Now() + 5400 - 600, Now() + 86400); }
    // Clears the calls made while opening, so that a test sees only what its own clicks cause. A
    // test about the opening itself calls Enter and Resume on its own.
    void EnterAndResume() {
        ASSERT_TRUE(ctrl->Enter(false));
        ctrl->Resume();
        calls.clear();
    }
    // UpdateRankers has to follow each change of the list: it is what lets the screen find the
    // player's own entry, from which the Points label takes its number.
    void SetRankers(std::vector<Sprint_User> rankers) {
        user().sprint.rankers = std::move(rankers);
        user().sprint.UpdateRankers();
    }
    // Rank 0 stands for a player without a rank.
    static Sprint_User Ranker(uint64_t id, int rank, int point, std::string name = "Rival") {
        Sprint_User ranker;
        ranker.id = id;
        ranker.rank = rank;
        ranker.point = point;
        ranker.name = std::move(name);
        return ranker;
    }
    // A last season worth its tier's and its rank's gems, not yet taken.
    void OweSeasonReward(int prePoint, int preRank) {
        // The reward is due while the season number here matches seasonNum_reward; the test that
        // takes it reports the same 3 as rewarded.
        user().sprint.pre_seasonNum = 3;
        user().sprint.pre_point = prePoint;
        user().sprint.pre_rank = preRank;
        user().sprintTrxn.seasonNum_reward = 3;
    }

    Node* Part(std::string_view path) const { return view->node()->Find(path); }
    std::string Text(std::string_view path) const { return Part(path)->GetComponent<Label>()->text(); }
    // Looks at the whole chain of parents, so a part inside a closed page counts as hidden. A path
    // that does not exist counts as hidden too.
    bool Shown(std::string_view path) const { return Part(path) && Part(path)->IsActiveInTree(); }
    void Tap(std::string_view path) { Part(path)->GetComponent<ButtonHandler>()->button->OnClick(); }

    SprintViewV2* view = nullptr;
    std::shared_ptr<SprintCtrlV2> ctrl;
    std::vector<std::string> calls;
    // The handle of the search started by a test. It is kept here so that the stopMatching
    // callback can stop that same step.
    StepHandle matching;
};

TEST_F(SprintScreen, ClicksWaitForTheShellToHandOverInput) {
    // Enter alone makes the view visible but leaves it deaf to clicks: both taps change neither
    // the mode nor the calls.
    ASSERT_TRUE(ctrl->Enter(false));
    EXPECT_TRUE(view->node()->IsActive());
    Tap("ToRanking");
    Tap("Play/Button");
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::None);
    EXPECT_THAT(calls, ElementsAre());

    ctrl->Resume();
    Tap("ToRanking");
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::Ranking);
    // Pause takes input away again, so the back click leaves the ranking open.
    ctrl->Pause();
    ctrl->OnBackClicked();
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::Ranking);
}

TEST_F(SprintScreen, StartGoesToTheSearchOnlyInSeasonAndWithEnergy) {
    EnterAndResume();
    Tap("Play/Button");
    EXPECT_THAT(calls, ElementsAre("startMatching"));

    calls.clear();
    // 2 is less than the 5 that a race costs, so the shell is asked to sell energy and no search
    // starts.
    user().energy = 2;
    user().energyTimer = Now();
    Tap("Play/Button");
    EXPECT_THAT(calls, ElementsAre("showBuyEnergy"));

    calls.clear();
    CloseSeason();
    Tap("Play/Button");
    // The energy is still 2, yet showBuyEnergy is not called, so the season is checked before the
    // energy. The start was set 5400 - 600 = 4800 seconds ahead and 5400 is reported, so 600
    // seconds are added on the way to the callback.
    EXPECT_THAT(calls, ElementsAre("offSeason 5400", "exit"));
    EXPECT_FALSE(ctrl->IsOn());
    EXPECT_FALSE(view->node()->IsActive());
}

TEST_F(SprintScreen, TheSearchCountsToSixAndThenAsksForTheRace) {
    EnterAndResume();
    // The step runs up to its first wait at once, so the count reads 1, the player alone, before
    // any time has passed.
    matching = view->StartStep(ctrl->StartMatching());
    EXPECT_EQ(Text("Matching/Count"), "1 / 6");
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::Matching);
    // A click on the background closes other pages but must not end a search.
    ctrl->OnBgClicked();
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::Matching);

    RunSeconds(10.5f);  // Five waits of at most two seconds.
    EXPECT_EQ(Text("Matching/Count"), "6 / 6");
    // With all six found the race is being asked for, so there is nothing left to cancel.
    EXPECT_FALSE(Part("Matching/Cancel")->GetComponent<Button>()->IsEnabled());
    EXPECT_THAT(calls, ElementsAre("startPlay 2"));
    EXPECT_TRUE(ctrl->waitResponse());

    // A failed start pays nothing and gives the screen back.
    const int energy = user().GetCurrentEnergy();
    ctrl->OnStartPlayResponse(false, 2);
    EXPECT_EQ(user().GetCurrentEnergy(), energy);
    EXPECT_FALSE(ctrl->waitResponse());
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::None);
    EXPECT_FALSE(Shown("Matching"));
    // Energy is paid in the answer and not when the race is asked for. The success is delivered
    // here without a new search, and it takes the 5 of stage type 2.
    ctrl->OnStartPlayResponse(true, 2);
    EXPECT_EQ(user().GetCurrentEnergy(), energy - 5);
}

TEST_F(SprintScreen, TheBackKeyOrLeavingTheScreenStopsTheSearch) {
    EnterAndResume();
    matching = view->StartStep(ctrl->StartMatching());
    // Back ends only the search: stopMatching is called without an exit, and the screen stays on.
    ctrl->OnBackClicked();
    EXPECT_THAT(calls, ElementsAre("stopMatching"));
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::None);
    EXPECT_TRUE(ctrl->IsOn());

    // The shell replaces the screen while the count runs: no race may start from wherever the player went.
    calls.clear();
    matching = view->StartStep(ctrl->StartMatching());
    ctrl->Exit(true);
    // Longer than the ten seconds that a full count can take. If the count had survived the exit,
    // startPlay would show up in the calls.
    RunSeconds(12);
    EXPECT_THAT(calls, ElementsAre("stopMatching", "exit forced"));
}

TEST_F(SprintScreen, TheSeasonRewardShowsTheTierPageThenTheRankPageAndFliesBothOnce) {
    OweSeasonReward(130, 1);  // Tier 4, worth 60 gems, and rank 1, worth 50.
    EnterAndResume();
    // While a reward is due, the play button claims it in place of starting a race, and so it
    // shows no energy cost.
    EXPECT_EQ(Text("Play/Button/Caption"), "Claim reward");
    EXPECT_EQ(Text("Play/Button/Cost/Label"), "");
    Tap("Play/Button");
    EXPECT_THAT(calls, ElementsAre("getSeasonReward"));
    Tap("ToRanking");  // Nothing while the answer is out.
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::None);

    // The data is marked before the answer is handed on, because the button is redrawn from the
    // data: it reads "Race!" again below.
    user().sprintTrxn.SetSeasonRewarded(3);
    ctrl->OnGetSeasonRewardResponse(true);
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::LastSeasonTierReward);
    EXPECT_EQ(Text("SeasonReward/Text"), "Tier Iron II: 60 gems");
    EXPECT_EQ(Text("Play/Button/Caption"), "Race!");
    EXPECT_EQ(Text("Play/Button/Cost/Label"), "-5");

    Tap("SeasonReward/Ok");
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::LastSeasonRankReward);
    EXPECT_EQ(Text("SeasonReward/Text"), "Rank 1: 50 gems");
    // 60 for the tier and 50 for the rank are added up over the two pages and kept until the last
    // one closes.
    EXPECT_EQ(Part("SeasonReward")->GetComponent<SprintSeasonRewardViewV2>()->gem(), 110);
    ctrl->OnBgClicked();
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::None);
    EXPECT_FALSE(Shown("SeasonReward"));
    // The sum is back to zero after closing, so the same gems cannot fly a second time.
    EXPECT_EQ(Part("SeasonReward")->GetComponent<SprintSeasonRewardViewV2>()->gem(), 0);
}

TEST_F(SprintScreen, ATierOrRankWorthNothingSkipsItsPage) {
    // 75 points lie between 70 and 120, which is tier 3 with a seasonReward of 0, and the ranker
    // table has no row for rank 9.
    OweSeasonReward(75, 9);  // Tier 3 pays nothing, nor does rank 9.
    EnterAndResume();
    ctrl->OnGetSeasonRewardResponse(true);
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::None);
    EXPECT_FALSE(Shown("SeasonReward"));

    // 10 points are tier 1, worth 30 gems, so this time the tier page opens and only the rank page
    // is left out.
    OweSeasonReward(10, 9);
    ctrl->OnGetSeasonRewardResponse(true);
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::LastSeasonTierReward);
    ctrl->OnBackClicked();  // No rank page: the back key closes.
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::None);
}

TEST_F(SprintScreen, ATierUpShowsOnceWhenTheScreenOpens) {
    user().sprint.pre_seasonNum = 4;
    user().sprint.pre_point = 0;
    // 40 points are already tier 2 while pre_point is tier 1, so without the rule for a first look
    // this would count as a tier up.
    user().sprint.point = 40;
    ASSERT_TRUE(ctrl->Enter(false));
    EXPECT_TRUE(ctrl->mode() == SprintCtrlV2::Mode::None);  // The first look of a season only notes the tier.
    ctrl->Exit(false);
    // 260 points are past the 250 of tier 6, whose name is text 86105, "Bronze V".
    user().sprint.point = 260;
    calls.clear();
    ASSERT_TRUE(ctrl->Enter(false));
    ctrl->Resume();
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::TierUp);
    EXPECT_EQ(Text("TierUp/Text"), "You have reached Bronze V!");
    EXPECT_THAT(calls, ElementsAre("setTierUpEnd"));
    // The shell would do this on setTierUpEnd, but the callback here only records the call. It has
    // to happen before ResetView, which looks for a pending tier up again.
    data->ClearPendingSprintTierUp();
    Tap("TierUp/Ok");
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::None);
    ctrl->ResetView();
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::None);
}

TEST_F(SprintScreen, RankingPinsThePlayerAndShowsRanksTiersAndRewards) {
    // The ranks are taken as given: the player stands fourth with 180 points, behind a rival with
    // 130. The unranked entry sits in the middle, so leaving it out must not shift the rows after
    // it.
    SetRankers({Ranker(1, 1, 400, "[FF0000]Red"), Ranker(9, 0, 0, "Unranked"), Ranker(2, 2, 260), Ranker(3, 3, 130),
                Ranker(7, 4, 180, "Me"), Ranker(4, 5, 35)});
    EnterAndResume();
    Tap("ToRanking");
    ASSERT_EQ(ctrl->mode(), SprintCtrlV2::Mode::Ranking);

    const auto rows = Part("Ranking/Grid")->GetComponentsInChildren<SprintRankerViewV2>();
    // An ASSERT, because expected holds five entries and the loop below indexes it by row.
    ASSERT_EQ(rows.size(), 5u);  // The unranked entry takes no row.
    // What one row should show. Ranks 1 to 3 use the Medal node and later ones Place, and the rank
    // is read from whichever of the two is active.
    struct Row {
        bool medal, place;
        std::string rank, step, gems;
        bool own;
    };
    // The steps count down through a league: tier 7 is the top, 6 the foot of the second league, 4 one of the first.
    const Row expected[] = {{true, false, "1", "", "50", false},
                            {true, false, "2", "5", "20", false},
                            {true, false, "3", "2", "10", false},
                            {false, true, "4", "1", "0", true},
                            {false, true, "5", "4", "0", false}};
    for (size_t index = 0; index < rows.size(); ++index) {
        const Node* row = rows[index]->node();
        // Adds the row's index to a failure, which would otherwise name only the path inside the
        // row.
        SCOPED_TRACE(index);
        EXPECT_EQ(row->Find("Medal")->IsActive(), expected[index].medal);
        EXPECT_EQ(row->Find("Place")->IsActive(), expected[index].place);
        EXPECT_EQ(row->Find(expected[index].medal ? "Medal/Rank" : "Place/Rank")->GetComponent<Label>()->text(),
                  expected[index].rank);
        // The step works out as 5 - (tier - 1) % 5: 260 points are tier 6 and give 5, 130 are tier
        // 4 and give 2, 180 are tier 5 and give 1, 35 are tier 2 and give 4. Tier 7, the top,
        // shows none.
        EXPECT_EQ(row->Find("Step")->GetComponent<Label>()->text(), expected[index].step);
        EXPECT_EQ(row->Find("Reward/Gems")->GetComponent<Label>()->text(), expected[index].gems);
        EXPECT_FALSE(row->Find("Percent")->IsActive());
        EXPECT_EQ(row->Find("Own")->IsActive(), expected[index].own);
    }
    const Label* name = rows[0]->node()->Find("Name")->GetComponent<Label>();
    EXPECT_EQ(name->text(), "[FF0000]Red");
    // The name comes from another player. With colour codes off, its markup is shown as plain text
    // and cannot colour the label.
    EXPECT_FALSE(name->colorCodes());
    // The pinned row is a separate node outside the grid and has to hold the player's entry as
    // well.
    EXPECT_EQ(view->node()->Find("Ranking/Own")->GetComponent<SprintRankerViewV2>()->GetUser()->id, 7u);

    // A ranker's deck opens only from the ranking.
    ctrl->CancelRanking();
    ctrl->OnShowRankerDeckClicked(rows[1]);
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::None);
}

TEST_F(SprintScreen, AnUnrankedPlayerSeesOnlyTheShareAheadOnTheirOwnRow) {
    Sprint_User me = Ranker(7, 0, 20, "Me");
    // Shown as "42%", without the decimals.
    me.percent = 42.4f;
    SetRankers({Ranker(1, 1, 400), me});
    EnterAndResume();
    EXPECT_EQ(Text("Points"), "20");
    Tap("ToRanking");
    EXPECT_TRUE(Shown("Ranking/Own/Percent"));
    EXPECT_EQ(Text("Ranking/Own/Percent"), "42%");
    // Without a rank there is neither a medal nor a place to show, and no reward.
    EXPECT_FALSE(Shown("Ranking/Own/Medal"));
    EXPECT_FALSE(Shown("Ranking/Own/Place"));
    EXPECT_FALSE(Shown("Ranking/Own/Reward"));

    // With no entry for the player in the list, the points fall back to 0 and do not keep the
    // earlier 20.
    SetRankers({Ranker(1, 1, 400)});
    ctrl->ResetView();
    EXPECT_EQ(Text("Points"), "0");
}

TEST_F(SprintScreen, HistoryShowsTheChangeAndTheRacersWhoseTimeHasPassed) {
    // A goalInTime of 0 marks a racer who did not reach the goal.
    auto racer = [](uint64_t id, int point, int goalInTime) {
        Sprint_RecordUser entry;
        entry.id = id;
        entry.name = fmt::format("P{}", id);
        entry.point = point;
        entry.goalInTime = goalInTime;
        return entry;
    };
    Sprint_Record won{}, lost{}, even{};
    // Every race is among equals, so that only the place decides the change.
    won.data = {racer(7, 100, 30), racer(2, 100, 35), racer(3, 100, 40), racer(4, 100, 0)};
    // Places from deadRank on are out: here the fourth, in the next race the fifth and sixth. The
    // 7 of the last race lies beyond its three racers, so none of them is out.
    won.deadRank = 4;
    lost.data = {racer(2, 50, 30), racer(3, 50, 31), racer(4, 50, 32),
                 racer(5, 50, 33), racer(7, 50, 0),  racer(6, 50, 0)};
    lost.deadRank = 5;
    even.data = {racer(2, 50, 30), racer(3, 50, 31), racer(7, 50, 33)};
    even.deadRank = 7;
    // The save time is measured with GetServerUnixtime, not with the GetUnixtime that Now() reads.
    const int serverNow = ServerTimeUtil::instance()->GetServerUnixtime();
    // 36 seconds are just past the 35 of the second racer in the won race, so the finishing times
    // set above, 30 to 35, have gone by.
    for (Sprint_Record* record : {&even, &lost, &won}) record->saveTime = serverNow - 36;
    won.data[2].goalInTime = 3600;  // Not yet over, counted from the save.
    // Stored from the oldest to the newest and listed the other way round, so row 0 is the race
    // that was won.
    user().sprint.histories = {even, lost, won};

    EnterAndResume();
    Tap("ToHistory");
    ASSERT_EQ(ctrl->mode(), SprintCtrlV2::Mode::History);
    const auto rows = Part("History/Grid")->GetComponentsInChildren<SprintRecordViewV2>();
    ASSERT_EQ(rows.size(), 3u);
    // Both helpers look inside one row, since the same names R1 to R6 occur in each.
    const auto text = [&](size_t row, std::string_view path) {
        return rows[row]->node()->Find(path)->GetComponent<Label>()->text();
    };
    const auto shown = [&](size_t row, std::string_view path) { return rows[row]->node()->Find(path)->IsActive(); };
    // 100 points and the 8 of the first place make 108; in the next row 50 points and the -12 of
    // the fifth place make 38.
    EXPECT_EQ(text(0, "Points"), "108");
    EXPECT_EQ(text(0, "Change"), "[42F43E](+8)[-]");
    EXPECT_EQ(text(1, "Points"), "38");
    EXPECT_EQ(text(1, "Change"), "[FF0000](-12)[-]");
    // Third place changes nothing, and a change of zero is left blank.
    EXPECT_EQ(text(2, "Change"), "");

    // The newest race: four racers, the second still running in the replay, the fourth out.
    EXPECT_TRUE(shown(0, "R1"));
    EXPECT_TRUE(shown(0, "R1/Medal"));
    // The third racer's time was set to 3600 seconds, so the finish would be given away if it were
    // shown now.
    EXPECT_FALSE(shown(0, "R3"));
    EXPECT_TRUE(shown(0, "R4/Out"));
    EXPECT_EQ(text(0, "R4/Rank"), "");
    EXPECT_FALSE(shown(0, "R5"));
    EXPECT_FALSE(shown(0, "R6"));
    EXPECT_TRUE(shown(1, "R4/Place"));
    // The fourth place of the second race still gets its number, because deadRank there is 5.
    EXPECT_EQ(text(1, "R4/Rank"), "4");
    // The player's own name is highlighted by its colour, never by markup in the name.
    const Label* own = rows[0]->node()->Find("R1/Name")->GetComponent<Label>();
    EXPECT_EQ(own->text(), "P7");
    EXPECT_FALSE(own->colorCodes());
}

TEST_F(SprintScreen, TheSearchCounterIsClampedAndRefusesNothingToShow) {
    SprintMatchingViewV2* matchingView = Part("Matching")->GetComponent<SprintMatchingViewV2>();
    // The root starts inactive, and Shown looks at the parents too. Without this line the check
    // that Matching stays hidden would pass whatever Show did.
    view->node()->SetActive(true);
    // A count of zero is refused with false and opens nothing.
    EXPECT_FALSE(matchingView->Show(0, 6));
    EXPECT_FALSE(Shown("Matching"));
    // Seven of six is shown as six, and a full count switches off the cancel button and greys its
    // label.
    EXPECT_TRUE(matchingView->Show(7, 6));
    EXPECT_EQ(Text("Matching/Count"), "6 / 6");
    EXPECT_FALSE(Part("Matching/Cancel")->GetComponent<Button>()->IsEnabled());
    EXPECT_EQ(Part("Matching/Cancel/Label")->GetComponent<Label>()->color(), (Color{0.78f, 0.78f, 0.78f, 1}));
    // The same view is used for the next search, so a lower count has to switch cancel on again.
    EXPECT_TRUE(matchingView->Show(3, 6));
    EXPECT_TRUE(Part("Matching/Cancel")->GetComponent<Button>()->IsEnabled());
}

// A screen left while its history was open (by the home button, say) comes back with nothing open, as its controller
// has it.
TEST_F(SprintScreen, TheHistoryLeftOpenIsClosedWhenTheScreenComesBack) {
    EnterAndResume();
    Tap("ToHistory");
    ASSERT_EQ(ctrl->mode(), SprintCtrlV2::Mode::History);
    // Forced, as when the shell replaces the screen, and with no back click before it that would
    // have closed the history.
    ctrl->Exit(true);
    EnterAndResume();
    EXPECT_FALSE(Shown("History"));
    EXPECT_EQ(ctrl->mode(), SprintCtrlV2::Mode::None);
}

TEST_F(SprintScreen, TheTierWheelSlowsByItsOwnDamping) {
    // A template of its own with just the list, its scroll view and the wrap inside it, so neither
    // the screen nor any user data takes part.
    const Json list = Json::Parse(R"({"name": "Tiers", "SprintTierRewardListV2": {"_tierWrap": "$View/Wrap",
        "_scrollSpringDampenStrength": 40},
      "children": [{"name": "View", "Panel": {}, "ScrollView": {}, "children": [{"name": "Wrap", "WrapCtrl": {}}]}]})")
                          .value();
    Node* tiers = Instantiate(Templates::Build("tiers", list));
    // The setting is written on the list but takes effect in the ScrollView below it, and it has
    // to be there as soon as Instantiate returns, with no call to show the list.
    EXPECT_EQ(tiers->Find("View")->GetComponent<ScrollView>()->dampenStrength, 40);
}

}  // namespace
}  // namespace Ostrevan::Outgame
