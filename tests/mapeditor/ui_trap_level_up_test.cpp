/*
 * Checks the panel where a player buys a trap or raises its level. Each test writes the player's
 * traps, tokens and gold into the profile, shows the panel for a trap id and reads the labels and
 * buttons. The panel takes its figures from the profile when it is shown or when a level-up answer
 * arrives, so the profile has to be changed first. Answers are passed in by calling the response
 * methods directly, and the callbacks record them in bought, levelled and closes.
 */
#include "mapeditor/ui/trap_level_up.h"

#include "core/tables/db_lv_trap.h"
#include "core/tables/db_trap.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/components.h"
#include "engine/ui/label.h"
#include "mapeditor/components.h"
#include "mapeditor/io_fixture.h"
#include "outgame/shell/widgets/components.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using testing::ElementsAre;

// Trap 2 is an ordinary trap paid in tokens and gold, trap 1 the wave base, paid in gold alone; both stop at level 3.
// Trap 3 is of the type whose level follows the wave base's.
class TrapLevelUpTest : public IoTest {
protected:
    // Registers the component types that the description names before it is built; the three
    // registrations cover different groups of them.
    TrapLevelUpTest() {
        RegisterUiComponents();
        Outgame::RegisterWidgetComponents();
        RegisterEditorPanelComponents();
        RegisterEditorUiComponents();
        LoadTable<DbTrap>("id,type,tokenType,name\n1,4,0,901\n2,5,7,902\n3,8,0,903");
        // A row holds the price of leaving its level: for type 5, level 1 to 2 costs 1500 gold and
        // 10 tokens, and level 2 to 3 costs 2500 and 20. The level 3 rows have no price, as there
        // is no next level.
        LoadTable<DbLvTrap>(R"(id,type,level,cost,token
                               1,4,1,100,0
                               2,4,2,100,0
                               3,4,3,0,0
                               4,5,1,1500,10
                               5,5,2,2500,20
                               6,5,3,0,0)");
        LoadTexts("id,english\n901,Fort\n902,Turret\n903,Sentry\n5014,Picks:\n192,Levelled elsewhere");
        StartData();
        const std::string label = R"({"name": "%", "Label": {}})";
        std::string labels;
        for (const char* name : {"Name", "TokenLabel", "Picks", "NoPicks", "Cost", "Elsewhere"}) {
            // Position 10 is the percent sign in the label text above, counted from the opening
            // brace. Changing anything before it in that text would put the names in the wrong
            // place.
            labels += ", " + std::string(label).replace(10, 1, name);
        }
        Node* root = Instantiate(Templates::Build("levelup", Json::Parse(R"({"name": "LevelUp", "active": false,
            "TrapLevelUp": {"buttonBuy": "$Buy", "buttonYes": "$Yes", "buttonNo": "$No", "_nameLabel": "$Name",
                            "_tokenLabel": "$TokenLabel", "_trapSelectCount": "$Picks", "_buyCost": "$NoPicks",
                            "_cost": "$Cost", "_max": "$Max", "_needLeaderOrWaveBaseLvUpLabel": "$Elsewhere",
                            "_levelUpFx": "$Ready"},
            "children": [{"name": "Buy", "Button": {}}, {"name": "Yes", "Button": {}}, {"name": "No", "Button": {}},
                         {"name": "Max"}, {"name": "Ready"})" + labels + "]}")
                                                                 .value()));
        panel = root->GetComponent<TrapLevelUp>();
    }

    // Sets the trap and its callbacks, then shows the panel. Without withBuy the buy callback is
    // empty, which the panel takes to mean that buying isn't offered. Tests call this again after
    // each change to the profile to refresh the view.
    void Show(int trapId, bool withBuy) {
        panel->Set(
            trapId, nullptr,
            withBuy ? [this](bool success) { bought.push_back(success); } : TrapLevelUp::SuccessCallback(),
            [this](bool success) { levelled.push_back(success); }, [this] { ++closes; });
        panel->Show();
    }
    Node* Part(std::string_view name) const { return panel->node()->Find(name); }
    std::string Text(std::string_view name) const { return Part(name)->GetComponent<Label>()->text(); }
    // Reads the part's active state, while YesEnabled asks if the button can be pressed; a visible
    // Yes button may still be disabled.
    bool Shown(std::string_view name) const { return Part(name)->IsActive(); }
    bool YesEnabled() const { return panel->buttonYes->IsEnabled(); }

    TrapLevelUp* panel = nullptr;
    std::vector<bool> bought, levelled;
    int closes = 0;
};

TEST_F(TrapLevelUpTest, AnUnownedTrapOffersTheBuyWithThePlayersPicks) {
    // The profile has no trap 2 yet, so the panel offers the purchase. The picks are what the
    // player can spend on it, and with none left the other label takes the place of the count.
    user().trapSelect = 2;
    Show(2, true);
    EXPECT_TRUE(Shown("Buy"));
    EXPECT_FALSE(Shown("Yes"));
    EXPECT_EQ(Text("Picks"), "Picks:   2");
    EXPECT_FALSE(Shown("NoPicks"));

    user().trapSelect = 0;
    Show(2, true);
    EXPECT_FALSE(Shown("Picks"));
    EXPECT_TRUE(Shown("NoPicks"));

    Show(2, false);
    EXPECT_TRUE(Shown("Yes")) << "Without a buy callback an unowned trap shows level 1, not to be levelled";
    EXPECT_FALSE(YesEnabled());
}

TEST_F(TrapLevelUpTest, TheLevelUpNeedsTokensAndGoldAndShowsThePriceGrouped) {
    // Trap 2 at level 1 needs 10 tokens of type 7 and 1500 gold. The tokens match exactly, so the
    // ready effect shows, but 1000 gold keeps Yes disabled: the effect follows the tokens alone.
    user().traps.push_back({2, 1});
    user().tokens.clear();
    user().tokens.emplace_back(7, 10);
    user().gold = 1000;
    Show(2, true);
    EXPECT_EQ(Text("TokenLabel"), "10/10");
    EXPECT_TRUE(Shown("Ready")) << "Tokens equal to the need allow it";
    EXPECT_EQ(Text("Cost"), "1,500");
    EXPECT_FALSE(YesEnabled()) << "Gold is short";

    // Gold equal to the price is enough, just like the tokens.
    user().gold = 1500;
    Show(2, true);
    EXPECT_TRUE(YesEnabled());
    EXPECT_FALSE(Shown("Max"));

    // Level 3 is the last one, so the max mark replaces the cost and Yes stays disabled although
    // the gold is still there.
    user().traps.back().level = 3;
    Show(2, true);
    EXPECT_TRUE(Shown("Max"));
    EXPECT_FALSE(Shown("Cost"));
    EXPECT_FALSE(YesEnabled());
}

TEST_F(TrapLevelUpTest, ATrapThatFollowsTheWaveBaseIsLevelledElsewhere) {
    user().traps.push_back({1, 2});
    // Trap 3 is owned and below the wave base's level, yet it can't be raised here; a text sends
    // the player elsewhere and Yes stays visible but disabled.
    user().traps.push_back({3, 1});
    Show(3, true);
    EXPECT_TRUE(Shown("Elsewhere"));
    EXPECT_EQ(Text("Elsewhere"), "Levelled elsewhere");
    EXPECT_TRUE(Shown("Yes"));
    EXPECT_FALSE(YesEnabled());
}

TEST_F(TrapLevelUpTest, TheWaveBaseLevelsUpForGoldAloneWithNoTokenBar) {
    user().traps.push_back({1, 1});
    // Exactly the price of the wave base's first step. With token type 0 no tokens are asked for,
    // so gold alone enables Yes.
    user().gold = 100;
    Show(1, true);
    EXPECT_FALSE(Shown("Elsewhere"));
    EXPECT_EQ(Text("TokenLabel"), "") << "No token type: no 0/0 count";
    EXPECT_EQ(Text("Cost"), "100");
    EXPECT_TRUE(YesEnabled());
}

TEST_F(TrapLevelUpTest, CloseWorksWhileARequestIsOut) {
    Show(2, true);
    panel->BuyTrap();  // The data manager never answers.
    // Closing must not wait for the answer, or a lost reply would leave the player stuck in the
    // panel.
    panel->LevelUp_No();
    EXPECT_EQ(closes, 1);

    // Owning the trap turns the same panel from buying to levelling, so closing is checked for the
    // other button as well.
    user().traps.push_back({2, 1});
    Show(2, true);
    panel->LevelUp_Yes();
    panel->LevelUp_No();
    EXPECT_EQ(closes, 2);
}

TEST_F(TrapLevelUpTest, AnswersReachTheCallbacksAndASuccessfulLevelUpShowsTheNewLevel) {
    Show(2, true);
    // A refusal is passed on to the callback as false; it isn't swallowed.
    panel->BuyResponse(false);
    EXPECT_THAT(bought, ElementsAre(false));

    user().traps.push_back({2, 1});
    Show(2, true);
    // The level is raised in the profile before the answer is delivered, because the panel rereads
    // it at that moment. It then shows the level 2 need of 20 tokens, and the player has none of
    // type 7, hence "0/20".
    user().traps.back().level = 2;
    panel->LevelUpResponse(true);
    EXPECT_THAT(levelled, ElementsAre(true));
    EXPECT_EQ(Text("TokenLabel"), "0/20") << "The view reads the new level from the profile";
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
