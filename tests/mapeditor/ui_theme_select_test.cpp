/*
 * Drives the theme selector through its whole life: it is built switched off, given handlers,
 * filled when its node is switched on, and then tapped. Taps on theme buttons, purchases and the
 * background come back through three callbacks, which the fixture records in changes, bought and
 * closes. Switching the node off and on again is how the tests show the selector anew, and this
 * also lifts the block that a choice leaves behind.
 */
#include "mapeditor/ui/theme_select.h"

#include "core/tables/db_theme.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/components.h"
#include "engine/ui/toggle.h"
#include "mapeditor/components.h"
#include "mapeditor/io_fixture.h"
#include "mapeditor/ui/theme_button.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using testing::ElementsAre;

// A selector of racing themes over a grid of `buttons` theme buttons, with or without a button template.
class ThemeSelectTest : public IoTest {
protected:
    // The component types are registered first, as the JSON descriptions below name them. Themes 1
    // to 3 share league type 1 and theme 4 has type 2, so a selector for the first league should
    // list three.
    ThemeSelectTest() {
        RegisterUiComponents();
        RegisterEditorUiComponents();
        LoadTable<DbTheme>(R"(id,league_type,bonus1_value
                              1,1,0.15
                              2,1,0
                              3,1,0
                              4,2,0)");
        StartData();
    }

    // Builds the grid with a given number of ready buttons. With a template, the selector also
    // gets a prefab reference and can add buttons it lacks; the template sits under a node that is
    // off, outside the selector, so it is never counted among the buttons.
    ThemeSelect* Make(int buttons, bool withTemplate) {
        const std::string button =
            R"({"name": "Theme", "ThemeButton": {"_buttonIcon": "$Icon", "_buttonBuy": "$Buy"}, "children": [
                  {"name": "Icon", "Button": {}, "Toggle": {}}, {"name": "Buy", "Button": {}}]})";
        std::string cells;
        // Puts a comma before each cell but the first, so zero or one button still gives valid
        // JSON.
        for (int index = 0; index < buttons; ++index) cells += (index ? "," : "") + button;
        const std::string prefab = withTemplate ? R"(, "_prefab": "$Template/Theme")" : "";
        const std::string description = R"({"name": "Root", "children": [
            {"name": "Selector", "active": false, "ThemeSelect": {"_grid": "$Grid")" +
                                        prefab + R"(}, "children": [
               {"name": "Grid", "Grid": {}, "children": [)" +
                                        cells + R"(]}]},
            {"name": "Template", "active": false, "children": [)" +
                                        button + R"(]}]})";
        Node* root = Instantiate(Templates::Build("selector", Json::Parse(description).value()));
        // The argument includes inactive nodes, which is needed because the selector starts
        // switched off.
        ThemeSelect* selector = root->GetComponentInChildren<ThemeSelect>(true);
        // Set while the node is still off, since switching it on can already report a change, as
        // the test of a league without themes shows.
        selector->SetHandlers([this](int themeId) { changes.push_back(themeId); },
                              [this](bool success) { bought.push_back(success); }, [this] { ++closes; });
        return selector;
    }
    // Includes hidden buttons, so indexes and sizes count the whole grid and not just what is
    // shown.
    static std::vector<ThemeButton*> Buttons(const ThemeSelect* selector) {
        return selector->node()->GetComponentsInChildren<ThemeButton>(true);
    }
    // Lists the theme ids of the visible buttons in grid order; a hidden button may hold any id
    // and is left out.
    static std::vector<int> ShownIds(const ThemeSelect* selector) {
        std::vector<int> ids;
        for (const ThemeButton* button : Buttons(selector)) {
            if (button->node()->IsActive()) ids.push_back(button->themeId());
        }
        return ids;
    }

    std::vector<int> changes;
    std::vector<bool> bought;
    int closes = 0;
};

TEST_F(ThemeSelectTest, ShowsTheLeaguesThemesLockedAndMarksTheCurrentOne) {
    ThemeSelect* selector = Make(4, false);
    // The current theme is set before the node is switched on. Marking it must not look like a
    // tap, hence the check that changes stays empty.
    selector->SetCurTheme(2);
    selector->node()->SetActive(true);

    EXPECT_THAT(ShownIds(selector), ElementsAre(1, 2, 3)) << "The fourth button is hidden: theme 4 is another league's";
    const std::vector<ThemeButton*> buttons = Buttons(selector);
    EXPECT_TRUE(buttons[0]->node()->GetComponentInChildren<Toggle>(true)->IsEnabled());
    EXPECT_FALSE(buttons[0]->node()->GetComponentInChildren<Button>(true)->IsEnabled()) << "Locked: no league owned";
    EXPECT_FALSE(buttons[0]->node()->GetComponentInChildren<Toggle>(true)->value());
    EXPECT_TRUE(buttons[1]->node()->GetComponentInChildren<Toggle>(true)->value());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ThemeSelectTest, FewerButtonsThanThemesShowWhatFitsUnlessATemplateAddsTheRest) {
    ThemeSelect* tight = Make(2, false);
    tight->node()->SetActive(true);
    // Two buttons for three themes: the third theme is left out without an error.
    EXPECT_THAT(ShownIds(tight), ElementsAre(1, 2));

    ThemeSelect* grown = Make(2, true);
    grown->node()->SetActive(true);
    EXPECT_THAT(ShownIds(grown), ElementsAre(1, 2, 3));
    // A second showing must not add a fourth button. The count stays at 3, the two from the
    // description plus the one made from the template.
    grown->node()->SetActive(false);
    grown->node()->SetActive(true);
    EXPECT_EQ(Buttons(grown).size(), 3u) << "The added button is found and reused";
    EXPECT_THAT(ShownIds(grown), ElementsAre(1, 2, 3));
}

TEST_F(ThemeSelectTest, ALeagueWithoutThemesFallsBackToTheFirstThemeAndCloses) {
    // Replaces the fixture's table with one whose single theme belongs to another league, so
    // nothing is left to list. Theme 1 is then reported even though the table has no such row, and
    // the selector switches itself off.
    ClearTables();
    LoadTable<DbTheme>("id,league_type\n4,2");
    ThemeSelect* selector = Make(2, false);
    selector->node()->SetActive(true);
    EXPECT_THAT(changes, ElementsAre(1));
    EXPECT_FALSE(selector->node()->IsActive());
}

TEST_F(ThemeSelectTest, AChoiceBlocksFurtherTapsUntilShownAgain) {
    ThemeSelect* selector = Make(3, false);
    selector->node()->SetActive(true);
    const std::vector<ThemeButton*> buttons = Buttons(selector);
    // The first tap is accepted and reports theme 1. The second tap, the purchase and the
    // background click all fall under the block, so changes stays at one entry and closes at 0.
    buttons[0]->Toggle();
    buttons[1]->Toggle();
    buttons[2]->Buy();
    selector->OnClickBackground();
    EXPECT_THAT(changes, ElementsAre(1));
    EXPECT_EQ(closes, 0);

    // Showing the selector again lifts the block, so the tap on the second button now reports
    // theme 2.
    selector->node()->SetActive(false);
    selector->node()->SetActive(true);
    buttons[1]->Toggle();
    EXPECT_THAT(changes, ElementsAre(1, 2));
}

TEST_F(ThemeSelectTest, TheBackgroundStillClosesWhileAPurchaseIsOut) {
    ThemeSelect* selector = Make(3, false);
    selector->node()->SetActive(true);
    // A purchase blocks choices but not the background, unlike a choice, which blocks both. The
    // player can thus leave while no answer has come.
    Buttons(selector)[2]->Buy();
    Buttons(selector)[0]->Toggle();
    EXPECT_TRUE(changes.empty()) << "No choice while the purchase is out";

    selector->OnClickBackground();
    // The second click must not call the close handler again, so closes stays at 1.
    selector->OnClickBackground();
    EXPECT_EQ(closes, 1);

    // The answer arrives after the close and must still reach the buy callback.
    selector->BuyResponse(false);
    EXPECT_THAT(bought, ElementsAre(false));
}

// Theme n is bit n - 1: theme 3 is bit 2, or 0b100. The position wraps at 32, so theme 34 is bit
// 33, which becomes bit 1 and matches 0b10.
TEST(ThemeSelect, OwnedThemesAreBitsCountedFromThemeOne) {
    EXPECT_TRUE(ThemeSelect::HasTheme(0b1, 1));
    EXPECT_FALSE(ThemeSelect::HasTheme(0b1, 2));
    EXPECT_TRUE(ThemeSelect::HasTheme(0b100, 3));
    EXPECT_TRUE(ThemeSelect::HasTheme(0b10, 34)) << "Above 32 the bit wraps";
    // No table in these tests has a theme 5, so a missing row must give "0%" and not fail.
    EXPECT_EQ(ThemeButton::GetStatValStr(DbTheme_Float::bonus1_value, 5), "0%");
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
