/*
 * Plays the Wyvel gamble panel through clicks on its grid cells, selection slots and button. The
 * fixture fills the user's cards first and then builds the panel, which reads them into the grid.
 * A click on a cell moves that card into or out of a slot, the first choice blocks cards of other
 * grades, and the button sends the chosen pair to the data manager. The tests compare slots,
 * blocks and owned cards by instance id, since the copies share one card id.
 */
#include "outgame/collection/legacy/wyvel_gamble_mode.h"

#include "outgame/older_panels.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class WyvelGamble : public Testing::OlderPanels {
protected:
    // Three copies of one Wyvel of grade 2, one of grade 3, and a Wyvel in the deck that the grid leaves out.
    WyvelGamble() {
        // The deck refers to a card by its instance id, so the card has to be added first.
        user().deck.cards[Deck::WyvelIndex] = AddCard(1002, 1)->id;
        for (int copy = 0; copy < 3; ++copy) copies.push_back(AddCard(1001, 2)->id);
        higher = AddCard(1001, 3)->id;
        // The slots must stay the first three children, because Slot finds them by position.
        // Doubled braces are literal ones for fmt; each single pair takes the next argument.
        panel =
            Make<WyvelGambleMode>(fmt::format(R"({{"name": "Gamble",
            "WyvelGambleMode": {{"_cardSelected": ["$Slot0", "$Slot1", "$Slot2"], "_gambleButton": "$Go",
                                "_cardGrid": "$Grid", "_cardTemplate": "older/card_cell"}},
            "children": [{}, {}, {}, {{"name": "Go", "Widget": {{}}, "Button": {{}}}}, {{"name": "Grid", "Grid": {{}}}}]}})",
                                              Named(Testing::kCardCell, "Slot0"), Named(Testing::kCardCell, "Slot1"),
                                              Named(Testing::kCardCell, "Slot2")));
    }

    // The grid's cells that show a card, by instance id.
    CardButton* Cell(int id) const {
        // Yields null when no cell shows the card, so Blocked may be asked only about cards that
        // are in the grid.
        for (CardButton* cell : Parts<CardButton>("Grid")) {
            if (cell->id() == id) return cell;
        }
        return nullptr;
    }
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const CardButton* cell : Parts<CardButton>("Grid")) {
            // Empty cells have no positive id and are left out.
            if (cell->id() > 0) ids.push_back(cell->id());
        }
        return ids;
    }
    // The selection slots, which an empty card renames.
    CardButton* Slot(int index) const { return root->Child(index)->GetComponent<CardButton>(); }
    // The third slot is inactive in this panel, so only two count. An empty slot reads as -1.
    std::vector<int> Slots() const { return {Slot(0)->id(), Slot(1)->id()}; }
    bool Blocked(int id) const { return Cell(id)->node()->FindDeep("Blocked")->IsActive(); }
    bool CanGamble() const { return Part<Button>("Go")->IsEnabled(); }
    bool Owns(int id) const { return data->GetUserCard(id) != nullptr; }

    std::vector<int> copies;
    int higher = 0;
    WyvelGambleMode* panel = nullptr;
};

TEST_F(WyvelGamble, TwoChosenCopiesAreMixedIntoANewWyvelOfTheirGrade) {
    EXPECT_THAT(Shown(), UnorderedElementsAre(copies[0], copies[1], copies[2], higher));
    EXPECT_FALSE(Slot(2)->node()->IsActive());

    // One choice fixes the grade: the other copies of grade 2 stay open and grade 3 is blocked.
    // The button waits for the second card.
    Click(Cell(copies[0]));
    EXPECT_THAT(Slots(), ElementsAre(copies[0], -1));
    EXPECT_TRUE(Blocked(higher));
    EXPECT_FALSE(Blocked(copies[1]));
    EXPECT_FALSE(CanGamble());
    Click(Cell(copies[1]));
    EXPECT_THAT(Slots(), ElementsAre(copies[0], copies[1]));
    EXPECT_TRUE(CanGamble());
    // A third card is refused while two are chosen.
    Click(Cell(copies[2]));
    EXPECT_THAT(Slots(), ElementsAre(copies[0], copies[1]));

    Click(Part<Button>("Go"));
    // The lock taken for the request must be released again once the answer is in.
    EXPECT_EQ(hub.locked, 0);
    EXPECT_FALSE(Owns(copies[0]) || Owns(copies[1]));
    // The new card is appended to the user's cards, so it is the last one.
    const std::shared_ptr<Card> mixed = user().cards.back();
    EXPECT_TRUE(mixed->isWyvel());
    EXPECT_EQ(mixed->grade, 2);
    EXPECT_THAT(Slots(), ElementsAre(-1, -1));
    EXPECT_FALSE(CanGamble());
    // The grid has been refilled: both used copies are gone and the new Wyvel is offered for the
    // next mix.
    EXPECT_THAT(Shown(), UnorderedElementsAre(copies[2], higher, mixed->id));
    EXPECT_FALSE(Blocked(higher));
}

TEST_F(WyvelGamble, APickAfterTheFirstSlotWasTakenBackFillsThatSlotAndKeepsTheOther) {
    Click(Cell(copies[0]));
    Click(Cell(copies[1]));
    Click(Slot(0));
    EXPECT_THAT(Slots(), ElementsAre(-1, copies[1]));
    EXPECT_FALSE(CanGamble());
    // The card left in the second slot still fixes the grade.
    EXPECT_TRUE(Blocked(higher));

    // The pick goes into the first empty slot, here slot 0, and does not push the other card
    // along.
    Click(Cell(copies[2]));
    EXPECT_THAT(Slots(), ElementsAre(copies[2], copies[1]));
    EXPECT_TRUE(CanGamble());
    Click(Part<Button>("Go"));
    // The mix uses what the slots hold now, so the copy that was taken back survives.
    EXPECT_TRUE(Owns(copies[0]));
    EXPECT_FALSE(Owns(copies[1]) || Owns(copies[2]));
}

TEST_F(WyvelGamble, TakingBackTheOnlyChoiceUnblocksEveryCardAndAFailedMixKeepsTheChoice) {
    Click(Cell(copies[0]));
    // A second click on a chosen cell takes the choice back, just as a click on its slot does.
    Click(Cell(copies[0]));
    EXPECT_THAT(Slots(), ElementsAre(-1, -1));
    EXPECT_FALSE(Blocked(higher));
    // Another grade may be chosen first, and then blocks the copies of grade 2.
    Click(Cell(higher));
    EXPECT_TRUE(Blocked(copies[0]));
    Click(Slot(0));
    EXPECT_FALSE(Blocked(copies[0]));

    Click(Cell(copies[0]));
    Click(Cell(copies[1]));
    data->GetUserCard(copies[1])->grade = 3;  // Changed behind the panel's back, so the data manager refuses.
    Click(Part<Button>("Go"));
    // A refusal must release the lock too, or the player could do nothing more.
    EXPECT_EQ(hub.locked, 0);
    EXPECT_TRUE(Owns(copies[0]) && Owns(copies[1]));
    // The choice stays as it was, as neither card was used up.
    EXPECT_THAT(Slots(), ElementsAre(copies[0], copies[1]));
}

TEST_F(WyvelGamble, WithoutFreeWyvelsTheGridShowsOnlyEmptyCells) {
    std::erase_if(user().cards, [](const auto& card) { return card->isWyvel(); });
    // The panel does not watch the user's cards; switching it off and on makes it read them again.
    panel->node()->SetActive(false);
    panel->node()->SetActive(true);
    EXPECT_TRUE(root->FindDeep("Grid")->IsActive());
    EXPECT_THAT(Shown(), testing::IsEmpty());
    // As many cells as there were free Wyvels before: they stay in the grid and turn empty.
    EXPECT_EQ(Parts<CardButton>("Grid").size(), 4u);
}

}  // namespace
}  // namespace Ostrevan::Outgame
