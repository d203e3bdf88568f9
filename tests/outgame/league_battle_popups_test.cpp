/*
 * Tests four small league pop-ups, each made from its own JSON tree: entering an enemy's tag, the
 * unlock announcement, the gold key timer and the tutorial reward preview. The first two are about
 * callbacks, which must run once a showing however often the widget is clicked or hidden. The last
 * two read a profile and tables, so their data is started before the widget is made or shown.
 */
#include "core/tables/db_card.h"
#include "core/tables/db_trap.h"
#include "core/tables/db_tutorial.h"
#include "core/tables/sprite_data.h"
#include "engine/base/files.h"
#include "engine/ui/atlas.h"
#include "engine/ui/text_input.h"
#include "outgame/competitive/league_battle/multi_gold_key.h"
#include "outgame/competitive/league_battle/multi_open.h"
#include "outgame/competitive/league_battle/multi_tutorial_reward.h"
#include "outgame/competitive/league_battle/set_enemy_tag.h"
#include "outgame/league_battle_fixture.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;

using LeaguePopups = Testing::LeagueBattleTest;

constexpr std::string_view kSetEnemyTag = R"({"name": "Tag", "active": false,
    "SetEnemyTag": {"_input": "$Input", "_buttonO": "$Yes", "_buttonX": "$No"},
    "children": [{"name": "Input", "TextInput": {}}, {"name": "Yes", "Button": {}}, {"name": "No", "Button": {}}]})";

// Both handlers write into one list, so a test sees the order and the number of the answers as
// well as their kind.
class EnemyTagTest : public Testing::LeagueBattleTest {
protected:
    EnemyTagTest() {
        tag = Make<SetEnemyTag>(kSetEnemyTag);
        tag->SetHandlers([this](const std::string& typed) { answers.push_back("yes " + typed); },
                         [this] { answers.push_back("no"); });
        tag->Show();
    }
    void Type(std::string_view text) { Part<TextInput>("Input")->SetValue(text); }

    SetEnemyTag* tag = nullptr;
    std::vector<std::string> answers;
};

TEST_F(EnemyTagTest, ConfirmHandsOnTheTagOnceAndLocksTheWidgets) {
    Type(" Rival#12 ");
    Tap("Yes");
    // The first confirm has already used up this showing, so neither the new text nor the two taps
    // below add an answer.
    Type("Other");
    Tap("Yes");
    Tap("No");
    // The tag is passed on untrimmed: one space belongs to the "yes " prefix, the next was typed.
    EXPECT_THAT(answers, ElementsAre("yes  Rival#12 "));
    EXPECT_FALSE(Part<Button>("Yes")->IsEnabled());
    EXPECT_FALSE(Part<TextInput>("Input")->IsEnabled());

    // Opened again, it takes a new answer.
    tag->Hide();
    // Showing it again is what enables the widgets and accepts one more answer.
    tag->Show();
    EXPECT_TRUE(Part<Button>("No")->IsEnabled());
    Tap("No");
    EXPECT_THAT(answers, ElementsAre("yes  Rival#12 ", "no"));
}

TEST_F(EnemyTagTest, EmptyConfirmCancelsOnce) {
    Tap("Yes");
    // Submitting the text field is a second way to confirm. The empty confirm has already given
    // "no", so this one adds nothing.
    Part<TextInput>("Input")->Submit();
    EXPECT_THAT(answers, ElementsAre("no"));
    // Cancelling leaves the widgets as they were.
    EXPECT_TRUE(Part<Button>("Yes")->IsEnabled());
}

TEST_F(EnemyTagTest, WithoutTheHubConfirmDoesNothing) {
    // With no hub the typed tag is dropped: neither handler runs, not even the one for cancelling.
    IOutgameHub::instance = nullptr;
    Type("Rival");
    Tap("Yes");
    EXPECT_THAT(answers, ElementsAre());
}

constexpr std::string_view kMultiOpen = R"({"name": "Open", "active": false, "MultiOpen": {"_fxs": ["$Fx1", "$Fx2"]},
    "children": [{"name": "Fx1", "active": false}, {"name": "Fx2", "active": false}]})";

TEST_F(LeaguePopups, UnlockAnnouncementRunsItsHideCallbackOnce) {
    MultiOpen* open = Make<MultiOpen>(kMultiOpen);
    int hidden = 0;
    open->Show([&] { ++hidden; });
    EXPECT_TRUE(Shown("Fx1"));
    EXPECT_TRUE(Shown("Fx2"));
    // Click already closes the announcement and runs the callback, so the Hide after it must not
    // run it a second time.
    open->Click();
    open->Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(open->node()->IsActive());
    // Asks the effect node itself, because Shown would also be false merely through the inactive
    // parent.
    EXPECT_FALSE(Part("Fx1")->IsActive());
}

// The RestTimeLabel and the Label it writes to are on the same node, so "$Time" leads to both.
constexpr std::string_view kGoldKey = R"({"name": "GoldKey", "active": false,
    "MultiGoldKey": {"_goldKeyRestTimeLabel": "$Time", "_canGetGoldKey": "$Ready"},
    "children": [{"name": "Time", "RestTimeLabel": {"_label": "$Time"}, "Label": {}}, {"name": "Ready", "active": false}]})";

TEST_F(LeaguePopups, GoldKeyWithoutRechargeShowsTheMarkAndStops) {
    StartData();
    MultiGoldKey* goldKey = Make<MultiGoldKey>(kGoldKey);
    goldKey->Show();
    EXPECT_TRUE(Shown("Ready"));
    // Only the label component is switched off. The false below says that there is no rest time to
    // show.
    EXPECT_FALSE(Part<Label>("Time")->IsEnabled());
    EXPECT_FALSE(goldKey->ShowGoldKeyRestTime());
}

constexpr std::string_view kTutorialReward = R"({"name": "Reward", "active": false,
    "MultiTutorialReward": {"_sprite": "$Icon", "_gem": "$Gem", "_gold": "$Gold", "_key": "$Key", "_token": "$Token"},
    "children": [{"name": "Icon", "Sprite": {}}, {"name": "Gem"}, {"name": "Gold"}, {"name": "Key"}, {"name": "Token"}]})";

// The rows of the tutorial table are the cases: a card and gems, a card of the other type and
// gems, gold of zero, and a trap with gold.
class TutorialRewardTest : public Testing::LeagueBattleTest {
protected:
    TutorialRewardTest() {
        // Pictures of the two icons that the preview can show.
        std::filesystem::create_directories(content.path() / "art");
        // The file must be written before the rescan that makes its sprites known. SpriteData
        // below then names this atlas for both cards and traps.
        Files::Replace(
            content.path() / "art" / "kit.json",
            R"({"portrait_ember_wyvel": {"page": "art/kit-0"}, "portrait_barricade": {"page": "art/kit-0"}})");
        Atlas::Rescan();
        LoadTable<DbCard>("id,type,icon\n201,1,portrait_swordsman\n1001,2,portrait_ember_wyvel");
        LoadTable<DbTrap>("id,type,onGround,icon\n2,5,1,portrait_barricade");
        LoadTable<DbTutorial>(
            "id,stage,reward\n"
            R"(1,1,"{""cards"":[{""card_id"":201}],""gem"":50}")"
            "\n"
            R"(2,1,"{""cards"":[{""card_id"":1001}],""gem"":50}")"
            "\n"
            R"(3,1,"{""gold"":0}")"
            "\n"
            R"(4,1,"{""traps"":[{""trap_id"":2}],""gold"":10}")");
        StartData();
        Make<SpriteData>(R"({"name": "Sprites", "SpriteData": {"cardAtlas": "kit", "trapAtlas": "kit"}})");
        reward = Make<MultiTutorialReward>(kTutorialReward);
    }
    ~TutorialRewardTest() override {
        // The next tests see the shipped pictures again.
        Content::SetFolder(shippedContent);
        // Comes after the folder is set back; the other way round it would read this test's
        // pictures again.
        Atlas::Rescan();
    }
    // The names come in a fixed order, so ElementsAre can compare them. A hidden pop-up gives an
    // empty list.
    std::vector<std::string> ShownParts() const {
        std::vector<std::string> shown;
        if (!reward->node()->IsActive()) return shown;
        for (const char* name : {"Icon", "Gem", "Gold", "Key", "Token"}) {
            if (Shown(name)) shown.emplace_back(name);
        }
        return shown;
    }

    MultiTutorialReward* reward = nullptr;
};

TEST_F(TutorialRewardTest, ShowsTheFirstRewardThatCanBeHad) {
    // Both cards are owned before the first preview, so rows 1 and 2 differ only in the type of
    // their card.
    data->AddCard(Card(201, 1), false);
    data->AddCard(Card(1001, 1), false);
    reward->Set(1);
    EXPECT_THAT(ShownParts(), ElementsAre("Gem"));  // The minion is owned already.
    reward->Set(2);
    EXPECT_THAT(ShownParts(), ElementsAre("Icon"));  // A Wyvel can be had again.
    EXPECT_EQ(Part<Sprite>("Icon")->spriteName(), "portrait_ember_wyvel");
    reward->Set(4);
    EXPECT_THAT(ShownParts(), ElementsAre("Icon"));
    EXPECT_EQ(Part<Sprite>("Icon")->spriteName(), "portrait_barricade");
    // With trap 2 owned, the same row 4 falls through to its next reward, the 10 gold.
    user().traps.push_back(Trap{2, 1});
    reward->Set(4);
    EXPECT_THAT(ShownParts(), ElementsAre("Gold"));
}

TEST_F(TutorialRewardTest, NothingWorthShowingHidesIt) {
    reward->Set(3);
    EXPECT_THAT(ShownParts(), ElementsAre());
    // No row has the id 99; that is treated like a row with nothing to give.
    reward->Set(99);
    EXPECT_THAT(ShownParts(), ElementsAre());
}

}  // namespace
}  // namespace Ostrevan::Outgame
