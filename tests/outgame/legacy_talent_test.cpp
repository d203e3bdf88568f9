/*
 * Checks the older talent screen against the player's level, talent and gold. Open writes those
 * three into the profile, builds the screen and runs a frame; the tests then read its labels and
 * widgets or tap the Up button. The price of the next step is taken from the talent row whose id
 * equals the current talent, so talent 12 pays the cost of row 12. A talent may rise while it is
 * below the player's level.
 */
#include "outgame/collection/legacy/talent_mode.h"
#include "outgame/legacy_screens.h"

namespace Ostrevan::Outgame {
namespace {

using Legacy::TalentButton;
using Legacy::TalentMode;
using testing::ElementsAre;

// The older talent screen over a ladder of talent steps that all raise kind 1, with cost 300 from step 12 on; kind 2
// is never raised.
class OlderTalents : public Testing::LegacyScreens {
protected:
    OlderTalents() {
        std::string steps = "id,type,cost\n";
        for (int step = 0; step <= 15; ++step) steps += fmt::format("{},1,{}\n", step, step < 12 ? 100 : 300);
        LoadTable<DbTalent>(steps);
        // Two kinds make two buttons in the grid, in this order.
        LoadTable<DbTalentType>("id,stat,icon\n1,1,ico_hp\n2,2,ico_attack");
        LoadTexts("id,english\n90200,Reach level {0}");
        Node::Create("LocalMngr")->AddComponent<LocalMngr>();
        // The screen names its button template by this path, so it has to exist before Open.
        Templates::Build("older/talent_button", Json::Parse(kTalentButton).value());
    }

    TalentMode* Open(int level, int talent, int gold) {
        user().level = level;
        user().talent = talent;
        user().gold = gold;
        TalentMode* screen = Make<TalentMode>(kScreen);
        RunFrames(1);
        return screen;
    }
    std::vector<std::string> Levels() const {
        std::vector<std::string> levels;
        for (TalentButton* button : Parts<TalentButton>("Grid"))
            levels.push_back(button->node()->Find("Level")->GetComponent<Label>()->text());
        return levels;
    }
    // Reach, Cost and Max have a Label and no separate Widget in the template; the lookup works
    // because a Label is a Widget.
    bool Enabled(std::string_view name) const { return root->FindDeep(name)->GetComponent<Widget>()->IsEnabled(); }
    bool UpEnabled() const { return Part<Button>("Up")->IsEnabled(); }

    static constexpr std::string_view kTalentButton = R"({"name": "Talent", "Widget": {"size": [120, 120]},
        "Button": {"_target": "$Icon"}, "TalentButton": {"button": "$", "_level": "$Level"},
        "children": [{"name": "Icon", "Sprite": {}}, {"name": "Level", "Label": {}}]})";
    static constexpr std::string_view kScreen = R"({"name": "Talents",
        "TalentMode": {"_grid": "$Grid", "_buttonTemplate": "older/talent_button", "_notEnoughLevel": "$Reach",
                       "_talentUpButton": "$Up", "_talentUpCost": "$Cost", "_maxTalent": "$Max"},
        "children": [{"name": "Grid", "Grid": {}}, {"name": "Reach", "Label": {}, "QelLocalization": {"localId": 90200}},
                     {"name": "Up", "Widget": {}, "Button": {}}, {"name": "Cost", "Label": {}}, {"name": "Max", "Label": {}}]})";
};

TEST_F(OlderTalents, AtThePlayersLevelTheScreenNamesTheLevelThatTheNextTalentNeeds) {
    struct Case {
        int level, talent, costOfStep;
        bool reachShown, upEnabled, maxShown;
    };
    // In the first two cases the talent has caught up with level 12, so level 13 is asked for and
    // Up is off; a cost of 0 also brings up the maximum label. In the third, level 15 leaves room
    // to rise.
    const Case cases[] = {
        {12, 12, 300, true, false, false},
        {12, 12, 0, true, false, true},
        {15, 12, 300, false, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("level {} talent {} cost {}", test.level, test.talent, test.costOfStep));
        // Row 12 is enough, because the talent is 12 in each case.
        LoadTable<DbTalent>(fmt::format("id,type,cost\n12,1,{}", test.costOfStep));
        Open(test.level, test.talent, 10000);
        EXPECT_EQ(Enabled("Reach"), test.reachShown);
        if (test.reachShown) {
            EXPECT_EQ(Part<Label>("Reach")->text(), "Reach level 13");
        }
        EXPECT_EQ(UpEnabled(), test.upEnabled);
        EXPECT_EQ(Part<Label>("Cost")->text(), std::to_string(test.costOfStep));
        EXPECT_EQ(Enabled("Max"), test.maxShown);
    }
}

TEST_F(OlderTalents, EachKindShowsThePlayersLevelInItAndAnUnraisedKindNone) {
    Open(15, 12, 10000);
    const int raised = user().talentLevelDic().at(1);
    // Without this check a kind at level 0 could pass as "Lv. 0"; the second kind must show an
    // empty text instead.
    ASSERT_GE(raised, 1);
    EXPECT_THAT(Levels(), ElementsAre(fmt::format("Lv. {}", raised), ""));
    EXPECT_EQ(root->FindDeep("Grid")->ChildCount(), 2);
}

TEST_F(OlderTalents, ATalentUpShortOfGoldShowsTheErrorAndAsksNothing) {
    // One gold less than the 300 that row 12 costs.
    Open(15, 12, 299);
    // Drops whatever opening the screen reported, so that the list holds the tap's report alone.
    ui->TakeShown();
    Click(Part<Button>("Up"));
    EXPECT_THAT(ui->TakeShown(), ElementsAre("gold"));
    EXPECT_EQ(user().talent, 12);
    EXPECT_EQ(user().gold, 299);
}

TEST_F(OlderTalents, ATalentUpPaysRaisesAndRedrawsUnderTheHubsLock) {
    TalentMode* screen = Open(13, 12, 1000);
    Click(Part<Button>("Up"));
    EXPECT_EQ(user().talent, 13);
    // 1000 less the 300 of row 12.
    EXPECT_EQ(user().gold, 700);
    // The lock is given back by the time the tap returns.
    EXPECT_EQ(hub.locked, 0);
    // Now at the player's level: the screen says what the next step needs.
    EXPECT_FALSE(UpEnabled());
    EXPECT_EQ(Part<Label>("Reach")->text(), "Reach level 14");

    ui->TakeShown();
    // Turning the screen off makes it ask for a redraw of the user, without the level-up popup.
    screen->node()->SetActive(false);
    EXPECT_THAT(ui->TakeShown(), ElementsAre("user false"));
}

TEST_F(OlderTalents, WithoutAProfileTheScreenOffersNothing) {
    TalentMode* screen = Open(15, 12, 10000);
    // Proves that Up was on before, so that finding it off later means something.
    ASSERT_TRUE(UpEnabled());
    Destroy(data->node());
    // The destroyed node goes away with the next frame, which the assertion below confirms.
    RunFrames(1);
    ASSERT_EQ(DataMngr::instance(), nullptr);
    screen->UpdateTalents();
    EXPECT_FALSE(UpEnabled() || Enabled("Reach") || Enabled("Cost") || Enabled("Max"));
    // Called directly, since the button is off; it must return before it takes the lock.
    screen->TalentUpButton();
    EXPECT_EQ(hub.locked, 0);
}

}  // namespace
}  // namespace Ostrevan::Outgame
