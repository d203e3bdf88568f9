/*
 * Works the tower screen from the outside, by tapping its buttons and reading its labels and
 * nodes. The fixture loads small tables, fills in a user with an open season, builds the view from
 * JSON and joins it to a controller whose callbacks write into a shared log. A test then sets the
 * league, enters the screen, taps, and compares the log, the mode and the visible text. Where a
 * server would reply, most tests call the controller's response method themselves; the tier-up
 * test goes through the data manager instead. The league is set before Enter, which fills the
 * screen from the user's data.
 */
#include "core/tables/db_buff.h"
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_stage_tower_tier.h"
#include "core/tables/db_stage_type.h"
#include "core/text/local_mngr.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/outgame_data_test.h"
#include "outgame/progression/components.h"
#include "outgame/progression/tower/tower_ctrl_v2.h"
#include "outgame/progression/tower/tower_view_v2.h"
#include "player/server_time_util.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using Mode = TowerCtrlV2::Mode;

// Kept different from the start price so that a mix-up shows: with 5 energy a start goes through,
// while a continue asks to buy energy.
constexpr int kContinueCost = 7;
constexpr int kStartCost = 5;

// The tower screen on a real data manager: ten floors with rewards on 5 and 10, three tiers, and a season that runs.
class Tower : public OutgameDataTest {
protected:
    // The order counts: component types are registered before the JSON that names them is built,
    // tables are loaded before StartData, and the view exists before the controller that is given
    // a pointer to it.
    Tower() {
        RegisterProgressionComponents();
        LoadTable<DbStageType>(fmt::format("id,stage_min,stage_max,cost\n1,1,10,{}", kStartCost));
        // Room for cards and items, the continue's price, and energy that refills by one every ten minutes up to 100.
        LoadTable<DbIngameRule>(
            fmt::format("id,value\n5,100\n6,100\n8,{}\n10001,600\n10002,1\n10003,100", kContinueCost));
        for (int floor = 1; floor <= 10; ++floor) {
            // Floors 5 and 10 leave no remainder and get a reward, the others an empty cell. The
            // doubled quotes are the CSV form of a quote inside a quoted cell.
            const char* reward = floor % 5 ? "" : R"("{""gold"":100}")";
            LoadTable<DbStageTower>(
                fmt::format("id,type,level,scene,firstReward\n{0},1,{0},tower/1,{1}", floor, reward));
        }
        // No amount occurs twice in the table, so a number on the screen tells which cell it came
        // from: 30 is the fourth reward of tier 1, 1,000 the sixth of tier 2. The name column
        // holds text ids, 85090 being Iron.
        LoadTable<DbStageTowerTier>(R"(id,reward_1,reward_2,reward_3,reward_4,reward_5,reward_6,name
                                       1,60,50,40,30,20,10,85090
                                       2,600,500,400,300,200,1000,85091
                                       3,6,5,4,3,2,1,85092)");
        LoadTexts(
            "id,english\n85000,Climb\n85001,Continue\n85002,Season reward\n85003,Up to {0}\n"
            "85004,{0}: {1} for {2}\n85090,Iron\n85091,Bronze\n85092,Silver");
        Node::Create("LocalMngr")->AddComponent<LocalMngr>();
        StartData();
        // Matches the id of the member that SetLeague adds for the player; the screen needs the
        // match to find the player's own row.
        user().id = 7;
        user().nameChanged = true;
        SetEnergy(100);
        OpenSeason(true);

        view = Instantiate(Templates::Build("tower", Json::Parse(kView).value()))->GetComponent<TowerViewV2>();
        // The callbacks log in the order the controller calls them and answer nothing, which
        // leaves each test free to choose when a reply comes and whether it is a success.
        ctrl = std::make_unique<TowerCtrlV2>(TowerCtrlV2::Args{
            .view = view,
            .onExit = [this](bool forced) { calls.push_back(forced ? "exit forced" : "exit"); },
            .isLocked = [this] { return locked; },
            .startPlay = [this](int type,
                                bool toContinue) { calls.push_back(fmt::format("start {} {}", type, toContinue)); },
            .getSeasonReward = [this] { calls.push_back("season reward"); },
            .getFloorReward = [this](int level) { calls.push_back(fmt::format("floor reward {}", level)); },
            .setTierUpEnd = [this] { calls.push_back("tier-up shown"); },
            .showBuyEnegry = [this] { calls.push_back("buy energy"); },
            .showOffSeason = [this](int rest) { calls.push_back(fmt::format("off season {}", rest > 0)); },
        });
    }

    // Refill is counted from energyTimer, so the stamp moves to now together with the amount. An
    // older stamp would add one point for every ten minutes passed and upset the exact
    // comparisons.
    void SetEnergy(int energy) {
        user().energy = energy;
        user().energyTimer = ServerTimeUtil::instance()->GetUnixtime();
    }
    int Energy() { return user().GetCurrentEnergy(); }
    void OpenSeason(bool open) {
        const int now = ServerTimeUtil::instance()->GetUnixtime();
        if (open) return user().infiniteTowerTrxn.UpdateSeasonTime(now, now - 7200, now + 86400);
        // The end still lies ahead, but by only half of SeasonEndDelay, and the screen already
        // counts that as off season. This is why the off-season callback gets a rest above zero.
        user().infiniteTowerTrxn.UpdateSeasonTime(now, now - 86400, now + SeasonWindow::SeasonEndDelay / 2);
    }
    // The league as the server would tell it, the player second of four.
    void SetLeague(int currentLevel, int totalLevel) {
        // The name looks like colour markup on purpose: the ranker test checks that it appears
        // letter for letter.
        InfiniteTower_User me = Member(7, "[FF0000]me[-]", totalLevel, 75);
        me.currentLevel = currentLevel;
        me.tier = 1;
        InfiniteTower_League& league = user().infiniteTower;
        // Given out of order, bob with no floors before cy with one, so that the expected ranking
        // depends on the sorting and not on the order of this list.
        league.members = {Member(3, "ann", 9, 300), me, Member(5, "bob", 0, 0), Member(4, "cy", 1, 59)};
        league.Update();
    }
    static InfiniteTower_User Member(uint64_t id, std::string name, int totalLevel, int totalTime) {
        InfiniteTower_User member;
        member.id = id;
        member.name = std::move(name);
        member.totalLevel = totalLevel;
        member.totalTime = totalTime;
        return member;
    }

    Node* Part(std::string_view path) const { return view->node()->Find(path); }
    std::string Text(std::string_view path) const { return Part(path)->GetComponent<Label>()->text(); }
    // Asks about the whole path up to the root, so a part that is itself active still counts as
    // hidden when a parent is off.
    bool Shown(std::string_view path) const { return Part(path)->IsActiveInTree(); }
    // Calls the button directly, without a touch on the screen, so a panel lying over the button
    // does not stop the tap. What holds a request back in these tests is the controller's own
    // state.
    void Tap(std::string_view path) { Part(path)->GetComponent<Button>()->OnClick(); }
    // The floor rows that show, each as its number and the marks that are on.
    std::vector<std::string> Floors() const {
        std::vector<std::string> rows;
        for (const FloorViewV2* row : view->node()->GetComponentsInChildren<FloorViewV2>()) {
            // A row that holds no floor has level 0 and is marked with a dash, which would make a
            // stray empty row stand out in a comparison.
            std::string marks = row->node()->GetComponent<FloorViewV2>()->GetLevel() ? "" : "-";
            for (const char* mark : {"Boss", "Next", "Best", "CanGet", "Locked", "Taken"})
                if (row->node()->Find(mark)->IsActive()) marks += std::string(" ") + mark;
            rows.push_back(row->node()->Find("Number")->GetComponent<Label>()->text() + marks);
        }
        // The wrap reuses its rows, so their order in the tree need not be the order of the
        // floors. The sort is by text, which would put 10 before 4; the expected lists stay within
        // one digit.
        std::ranges::sort(rows);
        return rows;
    }

    // References here begin at the row itself, which lets several copies stand in one view without
    // clashing. The row has no name of its own; the floor test finds it as Floor5 once it has been
    // filled.
    static constexpr std::string_view kFloor = R"({"FloorViewV2": {"_bossIcon": "$Boss", "_numberLabel": "$Number",
        "_rewardButton": "$Reward", "_fx_nextStage": "$Next", "_fx_bestRecord": "$Best", "_fx_canGetReward": "$CanGet",
        "_fx_canNotGetReward": "$Locked", "_fx_wasRewarded": "$Taken"},
        "children": [{"name": "Number", "Label": {}}, {"name": "Boss", "Sprite": {}}, {"name": "Next"}, {"name": "Best"},
                     {"name": "CanGet"}, {"name": "Locked"}, {"name": "Taken"},
                     {"name": "Reward", "Button": {}, "ButtonHandler": {}}]})";
    // The lone $ names the row's own node, so the button on the row is also the one that shows the
    // deck.
    static constexpr std::string_view kRanker = R"({"Button": {}, "ButtonHandler": {},
        "RankerViewV2": {"_icon_1_3": "$Medal", "_rankLabel_1_3": "$Medal/Rank", "_icon_4": "$Badge",
            "_rankLabel_4": "$Badge/Rank", "_nameLabel": "$Name", "_floorLabel": "$Floor", "_timeLabel": "$Time",
            "_showDeck": "$", "_fx_currentUser": "$Me"},
        "children": [{"name": "Medal", "Sprite": {}, "children": [{"name": "Rank", "Label": {}}]},
                     {"name": "Badge", "Sprite": {}, "children": [{"name": "Rank", "Label": {}}]},
                     {"name": "Name", "Label": {}}, {"name": "Floor", "Label": {}}, {"name": "Time", "Label": {}},
                     {"name": "Me"}]})";
    static constexpr std::string_view kTier = R"({"TierRewardViewV2": {"_nameLabel": "$Name", "_rewardLabel_6": "$Last",
        "_fx_currentTier": "$Current", "_fx_locked": "$Locked"},
        "children": [{"name": "Name", "Label": {}}, {"name": "Last", "Label": {}}, {"name": "Current"}, {"name": "Locked"}]})";
    // Literal braces are doubled because the text goes through fmt::format. {0} and {2} insert
    // whole row objects, while {1} sits inside an object that already has a name, so kRanker is
    // passed without its outer braces. Four tier rows are made for three tiers, leaving one
    // without a tier. The root starts inactive and is shown by Enter.
    static inline const std::string kView = fmt::format(R"({{"name": "Tower", "active": false,
        "TowerViewV2": {{"_playButtonView": "$Play", "_floorList": "$Floors", "_rankerList": "$Rankers",
            "_tierUpView": "$TierUp", "_seasonRewardView": "$SeasonReward", "_rankerDeckView": "$Deck",
            "_tierNameLabel": "$TierName", "_fx_offSeason": "$OffSeason", "_back": "$Back", "_background": "$Background",
            "_userInfo": "$Me", "_tierRewardList": "$Tiers", "_rewardInfoButton": "$Info"}},
        "children": [
            {{"name": "Play", "TowerPlayButtonViewV2": {{"_button": "$Play/Go", "_mainTextLabel": "$Play/Go/Caption",
                "_playCostRoot": "$Play/Go/Cost", "_playCostLabel": "$Play/Go/Cost/Label", "_startLocalId": 85000,
                "_continueLocalId": 85001, "_getRewardLocalId": 85002, "_buffGrid": "$Play/Buffs",
                "_buffAtkIcon": "$Play/Buffs/Atk", "_buffHpIcon": "$Play/Buffs/Hp"}},
             "children": [{{"name": "Go", "Button": {{}}, "ButtonHandler": {{}},
                 "children": [{{"name": "Caption", "Label": {{}}}}, {{"name": "Cost", "children": [{{"name": "Label", "Label": {{}}}}]}}]}},
                 {{"name": "Buffs", "Grid": {{"cell": [100, 100]}},
                  "children": [{{"name": "Atk", "Sprite": {{}}}}, {{"name": "Hp", "Sprite": {{}}}}]}}]}},
            {{"name": "Floors", "FloorListV2": {{"_floorWrap": "$Floors/View/Wrap"}},
             "children": [{{"name": "View", "Panel": {{"clips": true, "clipSize": [400, 500]}}, "ScrollView": {{}},
                 "children": [{{"name": "Wrap", "WrapCtrl": {{"itemSize": 100}}, "children": [{0}, {0}, {0}, {0}, {0}]}}]}}]}},
            {{"name": "Rankers", "RankerListV2": {{"_rankerGrid": "$Rankers/Grid", "_rankerPrefab": "$Rankers/Row"}},
             "children": [{{"name": "Grid", "Grid": {{}}}}, {{"name": "Row", "active": false, {1}}}]}},
            {{"name": "Me", {1}}},
            {{"name": "TierName", "Label": {{}}}},
            {{"name": "OffSeason"}},
            {{"name": "TierUp", "active": false, "TierUpViewV2": {{"_text": "$TierUp/Text", "_button": "$TierUp/Ok"}},
             "children": [{{"name": "Text", "Label": {{}}, "QelLocalization": {{"localId": 85003}}}}, {{"name": "Ok", "Button": {{}}, "ButtonHandler": {{}}}}]}},
            {{"name": "SeasonReward", "active": false, "SeasonRewardViewV2": {{"_text": "$SeasonReward/Text", "_button": "$SeasonReward/Ok"}},
             "children": [{{"name": "Text", "Label": {{}}, "QelLocalization": {{"localId": 85004}}}}, {{"name": "Ok", "Button": {{}}, "ButtonHandler": {{}}}}]}},
            {{"name": "Deck", "active": false, "RankerDeckViewV2": {{"_nameLabel": "$Deck/Name", "_levelLabel": "$Deck/Level"}},
             "children": [{{"name": "Name", "Label": {{}}}}, {{"name": "Level", "Label": {{}}}}]}},
            {{"name": "Tiers", "active": false, "TierRewardListV2": {{"_tierWrap": "$Tiers/View/Wrap"}},
             "children": [{{"name": "View", "Panel": {{"clips": true, "clipSize": [400, 300]}}, "ScrollView": {{}},
                 "children": [{{"name": "Wrap", "WrapCtrl": {{"itemSize": 100}}, "children": [{2}, {2}, {2}, {2}]}}]}}]}},
            {{"name": "Info", "Button": {{}}, "ButtonHandler": {{}}}},
            {{"name": "Back", "Button": {{}}, "ButtonHandler": {{}}}},
            {{"name": "Background", "Button": {{}}, "ButtonHandler": {{}}}}]}})",
                                                        kFloor, kRanker.substr(1, kRanker.size() - 2), kTier);

    // The scene owns the view and this pointer only borrows it; the controller belongs to the
    // fixture.
    TowerViewV2* view = nullptr;
    std::unique_ptr<TowerCtrlV2> ctrl;
    std::vector<std::string> calls;
    // Read through the isLocked callback at each request, so a test can switch it while the screen
    // is open.
    bool locked = false;
};

TEST_F(Tower, TheButtonStartsAtTheFirstFloorOrContinuesFromTheLastCheckpointForItsPrice) {
    // Level 5 still starts from the first floor, while level 6 has passed the checkpoint at 5 and
    // continues. The energies are the exact price, or too little by one or two points. Asking to
    // buy energy sends no request, so the second tap asks again; a start does, so its second tap
    // is dropped.
    const struct {
        int currentLevel;
        const char* caption;
        const char* price;
        int energy;
        std::vector<std::string> calls;
    } cases[] = {
        {5, "Climb", "-5", kStartCost, {"start 1 false"}},
        {5, "Climb", "-5", kStartCost - 1, {"buy energy", "buy energy"}},
        {6, "Continue", "-7", kStartCost, {"buy energy", "buy energy"}},
        {6, "Continue", "-7", kContinueCost, {"start 1 true"}},
    };
    for (const auto& [currentLevel, caption, price, energy, expected] : cases) {
        SCOPED_TRACE(fmt::format("level {}, energy {}", currentLevel, energy));
        SetLeague(currentLevel, currentLevel);
        SetEnergy(energy);
        calls.clear();
        ASSERT_TRUE(ctrl->Enter(true));
        EXPECT_EQ(Text("Play/Go/Caption"), caption);
        EXPECT_EQ(Text("Play/Go/Cost/Label"), price);
        Tap("Play/Go");
        Tap("Play/Go");
        EXPECT_EQ(calls, expected) << "a second start waits for the answer";
        // The refusal also ends the wait for an answer; without it the start in the last case
        // would be held back by the one from the first.
        ctrl->OnStartPlayResponse(false, 1, currentLevel > 5);
        EXPECT_EQ(Energy(), energy) << "nothing is paid before the server has taken the climb";
    }
    // The last case left exactly 7 energy at level 6, and an accepted continue takes 7, which
    // gives 0.
    ctrl->OnStartPlayResponse(true, 1, true);
    EXPECT_EQ(Energy(), 0);
}

TEST_F(Tower, AStartAfterTheSeasonEndedTellsOfTheNextAndLeaves) {
    SetLeague(1, 1);
    ASSERT_TRUE(ctrl->Enter(false));
    OpenSeason(false);
    RunFrames(1);
    // Gives the open screen a little over a second to notice by itself that the season has ended,
    // with no new Enter.
    RunSeconds(1.1f);
    EXPECT_TRUE(Shown("OffSeason"));
    EXPECT_FALSE(Shown("Rankers"));
    Tap("Play/Go");
    // The exit is the unforced one and comes after the notice. No start is logged, so the energy
    // stays at 100.
    EXPECT_THAT(calls, ElementsAre("off season true", "exit"));
    EXPECT_FALSE(ctrl->IsOn());
    EXPECT_EQ(Energy(), 100);
}

TEST_F(Tower, TheLockAndAnOpenSubViewKeepRequestsBack) {
    SetLeague(3, 3);
    ASSERT_TRUE(ctrl->Enter(false));
    locked = true;
    Tap("Play/Go");
    locked = false;
    // The first row is rank 1, which is ann with 9 floors and not the player.
    ctrl->OnShowRankerDeckClicked(view->node()->Find("Rankers/Grid")->Child(0)->GetComponent<RankerViewV2>());
    EXPECT_EQ(ctrl->GetMode(), Mode::RankerDeck);
    EXPECT_EQ(Text("Deck/Name"), "ann");
    // Member sets no player level, so the deck shows the default of 0.
    EXPECT_EQ(Text("Deck/Level"), "Lv  0");
    Tap("Play/Go");
    EXPECT_TRUE(calls.empty());

    // The back key and the background close only the sub-view; then the back key leaves.
    Tap("Background");
    EXPECT_EQ(ctrl->GetMode(), Mode::None);
    EXPECT_FALSE(Shown("Deck"));
    // A missing row is ignored and must not switch the mode, or the next tap on Back would close a
    // sub-view instead of leaving.
    ctrl->OnShowRankerDeckClicked(nullptr);
    EXPECT_EQ(ctrl->GetMode(), Mode::None);
    Tap("Back");
    EXPECT_THAT(calls, ElementsAre("exit"));
}

TEST_F(Tower, ARiseOfTierIsShownOnceAndTheSeasonRewardComesBeforeAnyClimb) {
    SetLeague(8, 8);
    InfiniteTower_League& league = user().infiniteTower;
    // A tier above the previous one makes the rise pending, and the previous tier and rank
    // together stand for a season reward not yet claimed.
    league.tier = 2;
    league.pre_tier = 1;
    league.pre_rank = 5;
    // The new controller is built on the same view before the old one is destroyed, so the old
    // one's end must not undo the view's wiring. The reward's answer looks up ctrl when it arrives
    // and so reaches the new controller.
    ctrl = std::make_unique<TowerCtrlV2>(TowerCtrlV2::Args{
        .view = view,
        .getSeasonReward =
            [this] { data->GetInfiniteTowerSeasonReward([this](bool ok) { ctrl->OnGetSeasonRewardResponse(ok); }); },
        .setTierUpEnd = [this] { data->ClearPendingInfiniteTowerTierUp(); },
    });
    ASSERT_TRUE(ctrl->Enter(false));
    EXPECT_EQ(ctrl->GetMode(), Mode::TierUp);
    EXPECT_EQ(Text("TierUp/Text"), "Up to Bronze");
    EXPECT_EQ(Text("Play/Go/Caption"), "Season reward");
    // A claim costs nothing, so the price is hidden along with the climb's caption.
    EXPECT_FALSE(Shown("Play/Go/Cost"));
    Tap("TierUp/Ok");
    ctrl->Exit(true);
    ASSERT_TRUE(ctrl->Enter(false));
    EXPECT_EQ(ctrl->GetMode(), Mode::None) << "the rise was marked as shown when it opened";

    // Rank 5 of the first tier earns its fourth reward, once.
    const int gems = user().gem;
    // The same button now claims instead of climbing. The answer arrives within the tap, so mode,
    // text and gems can be checked at once.
    Tap("Play/Go");
    EXPECT_EQ(ctrl->GetMode(), Mode::LastSeasonReward);
    EXPECT_EQ(Text("SeasonReward/Text"), "Iron: 5 for 30");
    EXPECT_EQ(user().gem, gems + 30);
    // With the reward taken the button returns to the climb, and level 8 is past the checkpoint at
    // 5.
    EXPECT_EQ(Text("Play/Go/Caption"), "Continue");
    Tap("SeasonReward/Ok");
    EXPECT_FALSE(Shown("SeasonReward"));
    Tap("Play/Go");
    EXPECT_EQ(user().gem, gems + 30);
}

TEST_F(Tower, ABuffThatEndsWhileTheScreenIsOpenGoesAndTheOtherClosesTheGap) {
    // The table has to be there before the buffs are updated, as their running time comes from it:
    // 30 for the first, 90 for the second.
    LoadTable<DbBuff>("id,time,icon\n2,30,ico_attack\n4,90,ico_hp");
    user().buffs = {Buff(UserBuffType::Atk_ad), Buff(UserBuffType::Hp_ad)};
    for (Buff& buff : user().buffs) buff.Update();
    SetLeague(1, 1);
    ASSERT_TRUE(ctrl->Enter(false));
    RunFrames(1);
    ASSERT_TRUE(Shown("Play/Buffs/Atk") && Shown("Play/Buffs/Hp"));
    EXPECT_EQ(Part("Play/Buffs/Hp")->GetComponent<Sprite>()->spriteName(), "ico_hp");
    // Copied now, after a frame in which the grid has placed both icons, to compare with the other
    // icon's place once this one is gone.
    const Vec3 first = Part("Play/Buffs/Atk")->LocalPosition();

    user().buffs[0].timer -= 30;  // As if it had run out.
    RunSeconds(1.1f);
    EXPECT_FALSE(Shown("Play/Buffs/Atk"));
    EXPECT_TRUE(Shown("Play/Buffs/Hp"));
    EXPECT_EQ(Part("Play/Buffs/Hp")->LocalPosition(), first);
}

TEST_F(Tower, TheTierListMarksThePlayersTierAndLocksThoseAboveTheLeaguesHighest) {
    // A highest tier of 2 locks tier 3. With 0 there is no known highest tier, so nothing is
    // locked, rather than everything above 0.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {2, {"Bronze 1,000 Current", "Iron 10", "Silver 1 Locked"}},
        {0, {"Bronze 1,000 Current", "Iron 10", "Silver 1"}},
    };
    for (const auto& [maxTier, expected] : cases) {
        SCOPED_TRACE(maxTier);
        SetLeague(1, 1);
        user().infiniteTower.tier = 2;
        user().infiniteTower.maxTier = maxTier;
        ASSERT_TRUE(ctrl->Enter(true));
        Tap("Info");
        EXPECT_EQ(ctrl->GetMode(), Mode::TierRewardList);
        RunSeconds(0.2f);
        std::vector<std::string> rows;
        for (const TierRewardViewV2* row : view->node()->GetComponentsInChildren<TierRewardViewV2>()) {
            // Skips the fourth row, which has no tier to show.
            if (!row->GetTierId()) continue;
            std::string text = row->node()->Find("Name")->GetComponent<Label>()->text() + " " +
                               row->node()->Find("Last")->GetComponent<Label>()->text();
            for (const char* mark : {"Current", "Locked"})
                if (row->node()->Find(mark)->IsActive()) text += std::string(" ") + mark;
            rows.push_back(text);
        }
        // Puts the rows in order of name, so Bronze comes before Iron although its tier is higher.
        std::ranges::sort(rows);
        EXPECT_EQ(rows, expected);
        Tap("Back");
        EXPECT_FALSE(Shown("Tiers"));
        EXPECT_EQ(ctrl->GetMode(), Mode::None);
    }
}

TEST_F(Tower, FloorsShowTheirBossTheNextStartAndWhetherTheirRewardCanBeClaimed) {
    SetLeague(7, 6);
    ASSERT_TRUE(ctrl->Enter(false));
    // Level 7 restarts at 6, the floor after the checkpoint at 5. A total of 6 means that floor 5
    // was the last one cleared, so the best mark and the claimable reward are there. Five rows of
    // 100 fill the 500-high window, with floor 6 in the middle.
    EXPECT_THAT(Floors(), ElementsAre("4  F", "5  F Boss Best CanGet", "6  F Next", "7  F", "8  F"));
    Tap("Floors/View/Wrap/Floor5/Reward");
    EXPECT_THAT(calls, ElementsAre("floor reward 5"));
    // Recorded before the response, because the response redraws the row from this record.
    user().infiniteTowerTrxn.SetRewarded(5);
    ctrl->OnGetFloorRewardResponse(true, 5);
    EXPECT_THAT(Floors(), ElementsAre("4  F", "5  F Boss Best Taken", "6  F Next", "7  F", "8  F"));
    calls.clear();
    Tap("Floors/View/Wrap/Floor5/Reward");
    EXPECT_TRUE(calls.empty()) << "claimed once a season";
}

TEST_F(Tower, RankersAreListedInOrderWithThePlayerLitAndNamesShownAsTyped) {
    SetLeague(2, 2);
    ASSERT_TRUE(ctrl->Enter(false));
    const auto rows = [&] {
        std::vector<std::string> shown;
        for (Node* row : view->node()->Find("Rankers/Grid")->Children()) {
            // Rows are kept for reuse and switched off when the list gets shorter, so counting the
            // children would include stale ones.
            if (!row->IsActive()) continue;
            const bool medal = row->Find("Medal")->IsActive();
            shown.push_back(fmt::format(
                "{} {} {} {} {}{}", row->Find(medal ? "Medal/Rank" : "Badge/Rank")->GetComponent<Label>()->text(),
                row->Find("Name")->GetComponent<Label>()->text(), row->Find("Floor")->GetComponent<Label>()->text(),
                row->Find("Time")->GetComponent<Label>()->text(), medal ? "medal" : "badge",
                row->Find("Me")->IsActive() ? " lit" : ""));
        }
        return shown;
    };
    // The floor shown is one below the total and never below zero: 9 gives 8F, while both 1 and 0
    // give 0F. Ranks 1 to 3 wear the medal, later ones the badge.
    EXPECT_THAT(rows(), ElementsAre("1 ann 8F 5:00 medal", "2 [FF0000]me[-] 1F 1:15 medal lit", "3 cy 0F 0:59 medal",
                                    "4 bob 0F 0:00 badge"));
    EXPECT_EQ(Text("Me/Name"), "[FF0000]me[-]");
    EXPECT_FALSE(Part("Me/Name")->GetComponent<Label>()->colorCodes());

    // A shorter league hides the rows left over.
    user().infiniteTower.members = {Member(5, "bob", 3, 3725)};
    user().infiniteTower.Update();
    view->ResetView();
    EXPECT_THAT(rows(), ElementsAre("1 bob 2F 1:02:05 medal"));
    EXPECT_FALSE(Shown("Me"));
}

TEST(RankerTime, ReadsAsMinutesAndSecondsOrWithHoursFromAnHourOn) {
    // The pairs lie on both sides of each change of form: 3599 is still 59:59, while 3600 brings
    // in the hour and from there the minutes are padded to two digits.
    const std::pair<int, const char*> cases[] = {{0, "0:00"},       {59, "0:59"},       {60, "1:00"},
                                                 {605, "10:05"},    {3599, "59:59"},    {3600, "1:00:00"},
                                                 {3725, "1:02:05"}, {36000, "10:00:00"}};
    for (const auto& [time, text] : cases) EXPECT_EQ(RankerViewV2::GetTimeText(time), text) << time;
}

}  // namespace
}  // namespace Ostrevan::Outgame
