/*
 * Plays through the quest screen, from tapping a tab to a paid reward, on real components built
 * from JSON templates and small CSV tables. The fixture acts as the screen's owner: the controller
 * asks it whether it is busy, hands it claims and reports exits, and it records these until a test
 * calls Answer(). A claim runs from a row's button through the controller into `asked`, then
 * through the data manager and back to the controller. After a test changes user data directly,
 * the quest cache must be updated or reloaded before the screen can show it. The last two tests
 * drive the older quest button alone.
 */
#include "core/tables/db_card.h"
#include "core/tables/db_quest.h"
#include "core/tables/db_quest_type.h"
#include "core/text/local_mngr.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/services/wall_clock.h"
#include "engine/ui/atlas.h"
#include "outgame/outgame_data_test.h"
#include "outgame/progression/components.h"
#include "outgame/progression/quest/quest_button.h"
#include "outgame/progression/quest/quest_mode_ctrl_v2.h"
#include "outgame/progression/quest/quest_mode_view_v2.h"
#include "player/quests/quest_cache_ctrl.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;

constexpr int kStagePlay = 2;

// A row: its quest text, its numbers and its claim button.
constexpr std::string_view kRow = R"({"name": "Quest", "QuestViewV2": {"_textLabel": "$Text", "_numLabel": "$Num",
    "_rewardButton": "$Claim", "_rewardButtonLabel": "$Claim/Label"},
    "children": [{"name": "Text", "Label": {}}, {"name": "Num", "Label": {}},
                 {"name": "Claim", "Sprite": {}, "Button": {}, "ButtonHandler": {},
                  "children": [{"name": "Label", "Label": {}, "QelLocalization": {}}]}]})";

// Doubled braces come out of fmt as single ones, so only {0} and {1} are filled in. The type has
// to match the tab column of the quest type table, which is why the special tab is built with 99.
std::string Tab(std::string_view name, int type) {
    return fmt::format(R"({{"name": "{0}", "Sprite": {{}}, "Button": {{}}, "ButtonHandler": {{}},
        "QuestTabV2": {{"_type": {1}, "_button": "$", "_fx_selected": "$On", "_fx_new": "$New"}},
        "children": [{{"name": "On"}}, {{"name": "New"}}]}})",
                       name, type);
}

// The quest screen over a real data manager and small quest tables. Every line counts stages played: the beginner's
// (type 1) in two steps, the daily one (type 2), eight lines of the normal tab (types 31 to 38) and five of the
// special tab (types 91 to 95), and a line for each of the cards 201 to 203 on the hero tab.
class QuestScreen : public OutgameDataTest {
protected:
    // The order matters: components are registered before the template that names them is
    // instantiated, tables and texts are loaded before StartData(), and the quest cache is
    // reloaded before the controller is made.
    QuestScreen() {
        RegisterProgressionComponents();
        Atlas::Rescan();  // Only this test's content, which has no pictures.
        std::string types = "id,tab,category,card_id,local\n1,1,2,0,83900\n2,2,2,0,83900\n";
        // In CSV a doubled quote inside a quoted cell is one quote, so quest 11 carries the JSON
        // reward {"gold":5}. Quests 11 and 12 share type 1 and form its two steps, at one and two
        // stages; quest 21 has an empty reward cell.
        std::string quests =
            "id,type,value,reward\n11,1,1,\"{\"\"gold\"\":5}\"\n12,1,2,\"{\"\"gold\"\":6}\"\n21,2,1,\n";
        for (int type = 31; type <= 38; ++type) {
            types += fmt::format("{},3,2,0,83900\n", type);
            // The quest id is the type with a 1 appended: type 31 gets quest 311. The same pattern
            // below gives 911 and 2011, so no two ids in the table collide.
            quests += fmt::format("{}1,{},5,\n", type, type);
        }
        for (int type = 91; type <= 95; ++type) {
            types += fmt::format("{},99,2,0,83900\n", type);
            quests += fmt::format("{}1,{},5,\n", type, type);
        }
        for (const int card : {201, 202, 203}) {
            // The type id doubles as the card id, so the hero test can expect 201 both as the set
            // id of a card tab and as the quest type of its row.
            types += fmt::format("{},4,16,{},83900\n", card, card);
            quests += fmt::format("{}1,{},1,\n", card, card);
        }
        LoadTable<DbQuestType>(types);
        LoadTable<DbQuest>(quests);
        LoadTable<DbCard>(R"(id,type,icon,iconOff,name
                             201,1,portrait_a,portrait_a_off,1
                             202,1,portrait_b,portrait_b_off,1
                             203,1,portrait_c,portrait_c_off,1)");
        // This string does not pass through fmt here, so {0} stays in the text and is filled with
        // the quest's target later: quest 11 reads "Play 1 stages".
        LoadTexts("id,english\n1,x\n83900,Play {0} stages\n4150,Claim\n1024,Done\n174,Complete");
        Node::Create("LocalMngr")->AddComponent<LocalMngr>();
        StartData();

        // The tabs and kRow go in as arguments, and fmt does not scan arguments for fields, so
        // their single braces survive. The prefabs sit under an inactive Templates node, which
        // keeps them off the screen while the lists copy them. The screen itself also starts
        // inactive, until Enter() shows it.
        const std::string view = fmt::format(R"({{"name": "QuestScreen", "active": false,
            "QuestModeViewV2": {{"_tabList": "$Tabs", "_cardTabList": "$Cards", "_questList": "$Quests", "_back": "$Back"}},
            "children": [
                {{"name": "Back", "Button": {{}}, "ButtonHandler": {{}}}},
                {{"name": "Tabs", "QuestTabListV2": {{"_tabs": ["$Beginner", "$Daily", "$Normal", "$Hero", "$Special"],
                   "_dayTab": "$Daily", "_dayRestTime": "$Rest"}},
                 "children": [{}, {}, {}, {}, {},
                              {{"name": "Rest", "RestTimeLabel": {{"_label": "$Rest/Label"}}, "children": [{{"name": "Label", "Label": {{}}}}]}}]}},
                {{"name": "Cards", "active": false, "QuestCardTabListV2": {{"_tabGrid": "$Cards/Grid", "_tabPrefab": "$Templates/CardTab"}},
                 "children": [{{"name": "Grid", "Grid": {{}}}}]}},
                {{"name": "Quests", "QuestListV2": {{"_questGrid": "$Quests/Grid", "_questPrefab": "$Templates/Quest"}},
                 "children": [{{"name": "Grid", "Grid": {{}}}}]}},
                {{"name": "Templates", "active": false, "children": [
                    {{"name": "CardTab", "Button": {{"_target": "$Icon"}}, "ButtonHandler": {{}},
                     "QuestCardTabV2": {{"_button": "$", "_icon": "$Icon", "_fx_selected": "$On"}},
                     "children": [{{"name": "Icon", "Sprite": {{}}}}, {{"name": "On"}}]}},
                    {}]}}]}})",
                                             Tab("Beginner", 1), Tab("Daily", 2), Tab("Normal", 3), Tab("Hero", 4),
                                             Tab("Special", 99), kRow);
        // Here `this->view` is the member; the plain name is the template string declared above,
        // which hides it.
        this->view =
            Instantiate(Templates::Build("quests", Json::Parse(view).value()))->GetComponent<QuestModeViewV2>();
        QuestCacheCtrl::instance()->Reload();
        // The callbacks capture the fixture and read its fields at the time of the call, so a test
        // can flip `locked` between two taps. getReward only notes the request, which leaves the
        // controller waiting until Answer() is called.
        ctrl = std::make_unique<QuestModeCtrlV2>(QuestModeCtrlV2::Args{
            .view = this->view,
            .onExit = [this](bool forced) { exits.push_back(forced); },
            .isLocked = [this] { return locked; },
            .getReward =
                [this](int type, int id, bool daily) {
                    asked.push_back({type, id, daily});
                },
        });
    }

    // The defaulted comparison lets ElementsAre match whole claims, including the daily flag.
    struct Claim {
        int type, id;
        bool daily;
        bool operator==(const Claim&) const = default;
    };

    Node* Part(std::string_view path) const { return view->node()->Find(path); }
    // True only if the node and all its parents are active, so a lit marker inside a hidden tab
    // does not count. The path must exist, as the result of Find is used unchecked.
    bool Shown(std::string_view path) const { return Part(path)->IsActiveInTree(); }
    void Tap(std::string_view path) { Part(path)->GetComponent<Button>()->OnClick(); }
    // Counts children of the grid by position, hidden ones included; a test should check
    // ShownRows() before it relies on a row being visible.
    QuestViewV2* Row(int index) const {
        return view->node()->Find("Quests/Grid")->Child(index)->GetComponent<QuestViewV2>();
    }
    std::string RowText(int index, std::string_view part) const {
        return Row(index)->node()->Find(part)->GetComponent<Label>()->text();
    }
    int ShownRows() const {
        int shown = 0;
        // Looks at each row's own flag, not its parents', and adds it as 0 or 1.
        for (Node* row : view->node()->Find("Quests/Grid")->Children()) shown += row->IsActive();
        return shown;
    }
    void ClaimRow(int index) { Row(index)->node()->Find("Claim")->GetComponent<Button>()->OnClick(); }
    // The owner's half of a claim: the data manager, then the screen.
    void Answer() {
        // Needs at least one recorded claim and answers the latest. The claim is copied and
        // captured by value, so the callback does not depend on `asked` staying unchanged.
        const Claim claim = asked.back();
        data->GetQuestReward(claim.type, claim.id, claim.daily,
                             [this, claim](bool success) { ctrl->OnGetRewardResponse(success, claim.type, claim.id); });
    }

    QuestModeViewV2* view = nullptr;
    std::unique_ptr<QuestModeCtrlV2> ctrl;
    bool locked = false;
    std::vector<Claim> asked;
    // One entry for each exit, holding the `forced` flag it came with.
    std::vector<bool> exits;
};

// One claim at a time, and none while the owner is busy; the claimed row keeps its place and shows the next step.
TEST_F(QuestScreen, AClaimGoesToTheOwnerOnceAndTheRowMovesOnInPlace) {
    // One stage played meets quest 11, whose target is 1, so the row opens as claimable. Set
    // before Enter().
    user().actCounter.stagePlay = 1;
    ASSERT_TRUE(ctrl->Enter(false));
    ASSERT_EQ(ShownRows(), 1);
    EXPECT_EQ(RowText(0, "Text"), "Play 1 stages");
    EXPECT_EQ(RowText(0, "Num"), "1 / 1");
    EXPECT_EQ(RowText(0, "Claim/Label"), "Claim");

    // A tap while the owner is busy is dropped, not queued: nothing is asked, and the controller
    // still takes input because it has not begun to wait.
    locked = true;
    ClaimRow(0);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(ctrl->CanInput());

    locked = false;
    // The first tap sends the claim and the second falls into the wait for its answer, so only one
    // request is recorded. Back is ignored during the wait too, which keeps the screen on for the
    // reply.
    ClaimRow(0);
    ClaimRow(0);
    EXPECT_THAT(asked, ElementsAre(Claim{1, 11, false}));
    Tap("Back");
    EXPECT_TRUE(ctrl->IsOn());

    // Quest 11 pays 5 gold. The row then moves to quest 12, whose target is 2, and with one stage
    // played it reads "1 / 2" and cannot be claimed.
    const int gold = user().gold;
    Answer();
    EXPECT_EQ(user().gold, gold + 5);
    EXPECT_TRUE(ctrl->CanInput());
    EXPECT_EQ(RowText(0, "Num"), "1 / 2");
    EXPECT_FALSE(Row(0)->node()->Find("Claim")->GetComponent<Button>()->IsEnabled());

    // Raising the counter is not enough by itself: the cache recomputes its quests first, then the
    // view redraws from it.
    user().actCounter.stagePlay = 2;
    QuestCacheCtrl::instance()->UpdateAllQuests();
    view->UpdateView();
    ClaimRow(0);
    Answer();
    // Quest 12 is the last step of its type, so the row stays and says "Done" instead of moving
    // on.
    EXPECT_EQ(RowText(0, "Claim/Label"), "Done");
    EXPECT_FALSE(Row(0)->node()->Find("Claim")->GetComponent<Button>()->IsEnabled());

    // With no claim pending, Back closes the screen and reports a single exit, not forced. The
    // earlier ignored tap left no entry.
    Tap("Back");
    EXPECT_FALSE(ctrl->IsOn());
    EXPECT_FALSE(view->node()->IsActive());
    EXPECT_THAT(exits, ElementsAre(false));
}

// A beginner tab with nothing left hides, and the first shown tab takes its place. Only the daily tab shows the time
// left of the day, and counts it down while it is shown.
TEST_F(QuestScreen, TheFirstShownTabIsPickedAndOnlyTheDailyTabShowsTheTimeLeft) {
    // The clock is fixed before the screen opens, so the time left moves only as the test advances
    // it.
    WallClock::SetVirtual(1798546500);
    // Quest 12 is the final beginner step, so recording it as claimed leaves that tab empty. The
    // fixture had already loaded the cache, hence the second Reload().
    user().quests.push_back({.type = 1, .id = 12, .time = 0});
    QuestCacheCtrl::instance()->Reload();
    ASSERT_TRUE(ctrl->Enter(false));
    EXPECT_FALSE(Part("Tabs/Beginner")->IsActive());
    EXPECT_TRUE(Shown("Tabs/Daily/On"));
    ASSERT_TRUE(Shown("Tabs/Rest"));
    EXPECT_EQ(RowText(0, "Num"), "0 / 1");

    const std::string before = Part("Tabs/Rest/Label")->GetComponent<Label>()->text();
    // The clock jumps a minute, then frames run for just over a second to let the label refresh.
    // Comparing with the earlier text avoids tying the test to a format.
    WallClock::Advance(60);
    RunSeconds(1.1f);
    EXPECT_NE(Part("Tabs/Rest/Label")->GetComponent<Label>()->text(), before);

    Tap("Tabs/Normal");
    EXPECT_FALSE(Shown("Tabs/Rest"));
    EXPECT_FALSE(Shown("Tabs/Daily/On"));
    EXPECT_TRUE(Shown("Tabs/Normal/On"));
    EXPECT_EQ(ShownRows(), 8);

    // The selection outlives the screen.
    Tap("Back");
    ASSERT_TRUE(ctrl->Enter(false));
    EXPECT_TRUE(Shown("Tabs/Normal/On"));
    EXPECT_FALSE(Shown("Tabs/Rest"));
    // The clock is switched through static calls and so outlasts this fixture; later tests get the
    // machine's time back.
    WallClock::UseMachine();
}

// Fewer lines after more: the rows beyond them are hidden and kept for the next list.
TEST_F(QuestScreen, AShorterListHidesTheRowsItDoesNotNeed) {
    ASSERT_TRUE(ctrl->Enter(false));
    Tap("Tabs/Normal");
    // Read after the longest list has been shown, so neither the switch to five rows nor the
    // return to eight may create another.
    const int made = Part("Quests/Grid")->ChildCount();
    EXPECT_EQ(ShownRows(), 8);
    Tap("Tabs/Special");
    EXPECT_EQ(ShownRows(), 5);
    EXPECT_EQ(Part("Quests/Grid")->ChildCount(), made);
    Tap("Tabs/Normal");
    EXPECT_EQ(ShownRows(), 8);
    EXPECT_EQ(Part("Quests/Grid")->ChildCount(), made);
}

// A card tab for each card with quests; the first one's quests come first, and a tap on another lists its own.
TEST_F(QuestScreen, TheHeroTabListsACardTabForEachCard) {
    ASSERT_TRUE(ctrl->Enter(false));
    EXPECT_FALSE(Shown("Cards"));
    Tap("Tabs/Hero");
    ASSERT_TRUE(Shown("Cards"));
    std::vector<int> cards;
    for (Node* tab : Part("Cards/Grid")->Children()) {
        // Tabs are reused like rows, so inactive ones are passed over before their sets are read.
        if (tab->IsActive()) cards.push_back(tab->GetComponent<QuestCardTabV2>()->GetQuestCacheSet()->GetSetId());
    }
    EXPECT_THAT(cards, ElementsAre(201, 202, 203));
    EXPECT_TRUE(Part("Cards/Grid")->Child(0)->Find("On")->IsActive());
    ASSERT_EQ(ShownRows(), 1);
    EXPECT_EQ(Row(0)->GetQuestCache()->GetQuestType(), 201);

    // Child(1) is card 202, by the order checked above. The marker must leave the first tab as the
    // second one gets it.
    Part("Cards/Grid")->Child(1)->GetComponent<Button>()->OnClick();
    EXPECT_EQ(Row(0)->GetQuestCache()->GetQuestType(), 202);
    EXPECT_FALSE(Part("Cards/Grid")->Child(0)->Find("On")->IsActive());
    EXPECT_TRUE(Part("Cards/Grid")->Child(1)->Find("On")->IsActive());

    // Leaving the hero tab has to hide the card tabs as well and put the daily quest back in the
    // first row.
    Tap("Tabs/Daily");
    EXPECT_FALSE(Shown("Cards"));
    EXPECT_EQ(Row(0)->GetQuestCache()->GetQuestType(), 2);
}

TEST_F(QuestScreen, TheOlderQuestButtonSaysCompleteOnceTheCountIsReached) {
    Node* node = Instantiate(Templates::Build("button", Json::Parse(R"({"name": "Old",
        "QuestButton": {"_progressLabel": "$Label"}, "children": [{"name": "Label", "Label": {}}]})")
                                                            .value()));
    auto* button = node->GetComponent<QuestButton>();
    // Sets the progress and returns the resulting label, so each expectation below stands on its
    // own.
    const auto shows = [&](int value, int max) {
        button->SetProgress(value, max);
        return node->Find("Label")->GetComponent<Label>()->text();
    };
    EXPECT_EQ(shows(3, 3), "Complete");
    EXPECT_EQ(shows(2, 3), "2 / 3");
    // A target of zero counts as reached and gives "Complete", not "0 / 0".
    EXPECT_EQ(shows(0, 0), "Complete");
}

TEST_F(QuestScreen, TheOlderQuestButtonLooksPressableOnlyWhenItsRewardCanBeTaken) {
    Node* node = Instantiate(Templates::Build("button", Json::Parse(R"({"name": "Old", "Button": {},
        "QuestButton": {"button": "$", "_inscriptionOffset": "$Text", "_buttonIcon_normal": "up",
                        "_buttonIcon_pressed": "down", "_progress": "$Bar", "_rewardIcon": "$Icon", "_rewardLabel": "$Icon"},
        "children": [{"name": "Text"}, {"name": "Bar", "ProgressBar": {}}, {"name": "Icon", "Sprite": {}, "Label": {}}]})")
                                                            .value()));
    auto* quest = node->GetComponent<QuestButton>();
    Button* button = node->GetComponent<Button>();
    // The disabled picture is given before the first Set(), since the false pass expects
    // normalSprite() to return it.
    button->SetDisabledSprite("off");
    for (const bool canGet : {true, false}) {
        quest->Set(canGet, 1, 4);
        EXPECT_EQ(button->normalSprite(), canGet ? "up" : "off");
        EXPECT_EQ(node->Find("Text")->IsActive(), canGet);
    }
    // Both passes set 1 of 4, so the bar stands at 0.25 whether or not the reward can be taken.
    EXPECT_FLOAT_EQ(node->Find("Bar")->GetComponent<ProgressBar>()->value(), 0.25f);
    quest->SetReward("", "50 gold");
    // The second call replaces both halves: the icon appears and the earlier "50 gold" must not
    // remain beside it.
    quest->SetReward("ico_gold", "");
    EXPECT_EQ(node->Find("Icon")->GetComponent<Sprite>()->spriteName(), "ico_gold");
    EXPECT_EQ(node->Find("Icon")->GetComponent<Label>()->text(), "");
}

}  // namespace
}  // namespace Ostrevan::Outgame
