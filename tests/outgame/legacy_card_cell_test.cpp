/*
 * Drives one card cell through its ways of being filled: by table id, by the instance id of an
 * owned card, by the card itself, and by ids that stand for no card. The fixture builds the cell
 * from JSON, and each test calls a setter and then reads the named child nodes. The node's own
 * name tells what the cell holds, as type, table id and instance id, or "Empty". One cell serves a
 * whole test, so each setter also has to undo what the one before it left.
 */
#include "outgame/collection/legacy/card_button.h"
#include "outgame/legacy_screens.h"

namespace Ostrevan::Outgame {
namespace {

// The card cell as the older screens' templates give it, with its stack bar, token icon and level-up effect.
constexpr std::string_view kCell = R"({"name": "Cell", "Widget": {"size": [160, 200]},
    "Button": {"_target": "$Icon"},
    "CardButton": {"button": "$", "_icon": "$Icon", "_type": "$Type", "_cost": "$Cost", "_costBg": "$CostBg",
                   "_fx_new": "$New", "_fx_selected": "$Selected", "_fx_equipped": "$InDeck", "level": "$Level",
                   "cardStack": "$Stack", "cardStackText": "$StackText", "tokenIcon": "$Token", "levelUpFx": "$Ready"},
    "children": [{"name": "Icon", "Sprite": {}}, {"name": "Type", "Sprite": {}}, {"name": "CostBg", "Sprite": {}},
                 {"name": "Cost", "Label": {}}, {"name": "New"}, {"name": "Selected"}, {"name": "InDeck"},
                 {"name": "Level", "Label": {}}, {"name": "Stack", "ProgressBar": {}, "ChangeBar": {}},
                 {"name": "StackText", "Label": {}}, {"name": "Token", "Sprite": {"name": "ico_scroll"}},
                 {"name": "Ready"}]})";

// The table row of card 301 is loaded before the cell is made. Its type 7 lies outside the types 0
// to 3 of the other cards used here, which gives the tests a card that exists but cannot be shown.
class LegacyCardCell : public Testing::LegacyScreens {
protected:
    LegacyCardCell() {
        LoadTable<DbCard>("id,type,sp,icon,iconOff\n301,7,5,portrait_swordsman,portrait_swordsman_off");
        cell = Make<CardButton>(kCell);
    }
    bool Active(std::string_view name) const { return root->FindDeep(name)->IsActive(); }

    CardButton* cell = nullptr;
};

// A table id names no owned card, so the instance part of the name is -1: card 201 of type 1
// becomes "1 201 -1". HasCardData stays false for the same reason, even though the cell is filled.
TEST_F(LegacyCardCell, ACardKnownByItsTableIdShowsWhatItsTypeShows) {
    struct Case {
        int cardId;
        bool grey;
        std::string name;
        bool cost, inDeck;
        std::string costBg;
    };
    const Case cases[] = {
        {101, false, "0 101 -1", false, true, ""},  // The leader is always in the deck.
        {201, true, "1 201 -1", true, false, "manacost_off"},
        {201, false, "1 201 -1", true, false, "manacost_on"},
        {1001, false, "2 1001 -1", false, false, ""},
        {2001, false, "3 2001 -1", false, false, ""},
        {301, false, "Empty", false, false, ""},  // Type 7 is no card type.
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cardId);
        // The cell writes this sprite only for a card that shows its cost. Without the reset,
        // "manacost_on" from card 201 would still be there when card 1001 expects an empty name.
        Part<Sprite>("CostBg")->SetSpriteName("");
        cell->SetCardDotCardId(test.cardId, test.grey);
        EXPECT_EQ(cell->node()->Name(), test.name);
        EXPECT_TRUE(cell->node()->IsActive());
        EXPECT_FALSE(cell->HasCardData());
        EXPECT_EQ(cell->GetCardDotId(), -1);
        EXPECT_EQ(Active("Cost"), test.cost);
        if (test.cost) {
            EXPECT_EQ(Part<Label>("Cost")->text(), "15");
        }
        EXPECT_EQ(Part<Sprite>("CostBg")->spriteName(), test.costBg);
        EXPECT_EQ(Active("InDeck"), test.inDeck);
        EXPECT_FALSE(Active("Level"));
    }
}

// Here the name ends in the real instance id, and the cell hands back the very same Card object.
// Set takes either the id or the card, and both ways mark a card that is in the deck.
TEST_F(LegacyCardCell, AnOwnedCardIsFoundByItsInstanceIdAndMarkedWhenInTheDeck) {
    const std::shared_ptr<Card> wyvel = AddCard(1001, 1);
    cell->Set(wyvel->id);
    EXPECT_TRUE(cell->HasCardData());
    EXPECT_EQ(cell->GetCardData(), wyvel);
    EXPECT_EQ(cell->GetCardDotCardId(), 1001);
    EXPECT_EQ(cell->node()->Name(), fmt::format("2 1001 {}", wyvel->id));
    EXPECT_FALSE(Active("InDeck"));
    EXPECT_EQ(Active("New"), wyvel->isNew());

    // The swordsman of a new profile is in the deck.
    const std::shared_ptr<Card> swordsman = data->GetUserCard(2);
    cell->Set(swordsman);
    EXPECT_TRUE(Active("InDeck"));
    EXPECT_EQ(Part<Label>("Cost")->text(), "15");
}

// Zero and a negative id differ on purpose: 0 keeps the cell visible as an empty place, -1 takes
// the whole node away. In both cases no card data is left.
TEST_F(LegacyCardCell, IdZeroShowsTheEmptyCellAndANegativeIdHidesIt) {
    cell->Set(0);
    EXPECT_EQ(cell->node()->Name(), "Empty");
    EXPECT_TRUE(cell->node()->IsActive());
    EXPECT_FALSE(cell->HasCardData());
    EXPECT_EQ(cell->GetCardData(), nullptr);
    EXPECT_FALSE(Active("Icon") || Active("Cost") || Active("InDeck") || Active("Stack") || Active("Token"));

    cell->Set(-1);
    EXPECT_FALSE(cell->node()->IsActive());
    EXPECT_EQ(cell->GetCardDotCardId(), -1);
    // An id that the player does not own shows the empty cell.
    cell->Set(999);
    EXPECT_EQ(cell->node()->Name(), "Empty");
    EXPECT_FALSE(cell->HasCardData());
}

// A cell filled by table id has no stack to count, so it reads as full: text "MAX", bar at 1 and
// no level-up effect. HideStack then disables the text's label but deactivates the bar's node,
// which is why the two are checked differently.
TEST_F(LegacyCardCell, WithoutACardStackTheStackReadsMaxOverAFullBar) {
    cell->SetCardDotCardId(201, false);
    EXPECT_EQ(Part<Label>("StackText")->text(), "MAX");
    EXPECT_TRUE(Part<Label>("StackText")->IsEnabled());
    EXPECT_FLOAT_EQ(Part<ChangeBar>("Stack")->value(), 1);
    EXPECT_TRUE(Active("Stack") && Active("Token"));
    EXPECT_FALSE(Active("Ready"));

    cell->HideStack();
    EXPECT_FALSE(Part<Label>("StackText")->IsEnabled() || Active("Stack") || Active("Ready"));
}

}  // namespace
}  // namespace Ostrevan::Outgame
