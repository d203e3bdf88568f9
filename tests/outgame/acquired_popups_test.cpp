/*
 * Checks the two pop-ups that announce a card or a trap. The full one opens only for something the
 * player's profile holds and lists the stats a trap's levels raise, while the short one opens for
 * whatever id it is given. Each test builds its pop-up from a description, calls SetCard or
 * SetTrap, and reads the node's active state and labels.
 */
#include "core/tables/db_trap.h"
#include "outgame/collection/legacy/card_get.h"
#include "outgame/older_panels.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;

class AcquiredPopups : public Testing::OlderPanels {
protected:
    AcquiredPopups() {
        // Trap 7 lists a stat kind that does not exist between HP and the SP limit.
        LoadTable<DbTrap>(R"(id,type,levelUpStats,icon,name
                             7,5,2/99/8,portrait_barricade,10
                             8,5,2/4/5/8,portrait_barricade,10)");
        LoadTexts("id,english\n10,Barricade");
    }

    // A full pop-up with three stat rows under a grid, opened by its own node.
    CardGet* MakeFull() {
        return Make<CardGet>(R"({"name": "Got", "active": false,
            "CardGet": {"_nameLabel": "$Name", "_icon": "$Icon", "_stats": "$Stats"},
            "children": [{"name": "Name", "Label": {}}, {"name": "Icon", "Sprite": {}},
                         {"name": "Stats", "Grid": {}, "CardGetStatSet": {"_grid": "$"}, "children": [
                             {"name": "Row0", "CardGetStat": {"_icon": "$Icon", "_nameLabel": "$Name", "_numLabel": "$Num"},
                              "children": [{"name": "Icon", "Sprite": {}}, {"name": "Name", "Label": {}}, {"name": "Num", "Label": {}}]},
                             {"name": "Row1", "CardGetStat": {"_icon": "$Icon", "_nameLabel": "$Name", "_numLabel": "$Num"},
                              "children": [{"name": "Icon", "Sprite": {}}, {"name": "Name", "Label": {}}, {"name": "Num", "Label": {}}]},
                             {"name": "Row2", "CardGetStat": {"_icon": "$Icon", "_nameLabel": "$Name", "_numLabel": "$Num"},
                              "children": [{"name": "Icon", "Sprite": {}}, {"name": "Name", "Label": {}}, {"name": "Num", "Label": {}}]}]}]})");
    }
    // Returns the names in the active rows only, so rows left without a stat do not count.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const CardGetStat* row : Parts<CardGetStat>("Stats")) {
            if (row->node()->IsActive()) rows.push_back(row->node()->FindDeep("Name")->GetComponent<Label>()->text());
        }
        return rows;
    }
};

TEST_F(AcquiredPopups, TheFullPopupShowsOnlyWhatThePlayerOwns) {
    CardGet* popup = MakeFull();
    // Neither the card nor the trap is in the profile yet, so both calls must leave the pop-up
    // closed.
    popup->SetCard(1001);
    popup->SetTrap(7);
    EXPECT_FALSE(popup->node()->IsActive());

    AddCard(1001, 1);
    popup->SetCard(1001);
    EXPECT_TRUE(popup->node()->IsActive());
    EXPECT_EQ(Part<Label>("Name")->text(), "Ember Wyvel");
    popup->ClickBackground();
    EXPECT_FALSE(popup->node()->IsActive());
}

// Both traps are put in the profile first, since the full pop-up ignores what is not owned.
TEST_F(AcquiredPopups, ATrapShowsTheStatsItsLevelsRaiseAsFarAsThereAreRows) {
    CardGet* popup = MakeFull();
    user().traps.push_back({7, 1});
    user().traps.push_back({8, 1});
    popup->SetTrap(7);
    EXPECT_TRUE(popup->node()->IsActive());
    EXPECT_EQ(Part<Label>("Name")->text(), "Barricade");
    // The list 2/99/8 has an unknown kind in the middle. It is passed over without leaving a gap,
    // and the 8 still gets a row.
    EXPECT_THAT(Rows(), ElementsAre("HP", "Max SP"));

    popup->SetTrap(8);
    // The list 2/4/5/8 has four kinds for three rows, so the last, "Max SP", is left out.
    EXPECT_THAT(Rows(), ElementsAre("HP", "ATK", "Cool"));
}

TEST_F(AcquiredPopups, TheShortPopupNamesWhatWasObtainedAndAClosedPopupStaysClosed) {
    CardGetShort* popup = Make<CardGetShort>(R"({"name": "Got", "active": false,
        "Popup": {}, "CardGetShort": {"_popup": "$", "_nameLabel": "$Name", "_icon": "$Icon"},
        "children": [{"name": "Name", "Label": {}}, {"name": "Icon", "Sprite": {}}]})");
    // Hiding a pop-up that was never opened must leave it closed.
    popup->Hide();
    EXPECT_FALSE(popup->node()->IsActive());
    // Nothing was added to the profile here: unlike the full pop-up, this one does not ask whether
    // the card is owned.
    popup->SetCard(1001);
    EXPECT_TRUE(popup->node()->IsActive());
    EXPECT_EQ(Part<Label>("Name")->text(), "Ember Wyvel acquired!");
    popup->SetTrap(7);
    EXPECT_EQ(Part<Label>("Name")->text(), "Barricade acquired!");
    popup->Hide();
    // Gives the closing time to finish before the node is checked.
    RunSeconds(1);
    EXPECT_FALSE(popup->node()->IsActive());
}

}  // namespace
}  // namespace Ostrevan::Outgame
