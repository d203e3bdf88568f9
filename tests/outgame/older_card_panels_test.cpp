/*
 * Checks the older card cell, the badge counts and the card detail panel with its item list, worn
 * items and stat rows. The first two tests build just the component they need, while
 * OlderCardDetail builds the whole panel from one JSON template and adds three free items. In the
 * panel, a tap changes the item's record in the profile, and both the worn row and the list of
 * free items are then drawn again. The tests therefore compare the record with what the two grids
 * show.
 */
#include "core/components.h"
#include "outgame/collection/cards/card_stat.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/older_panels.h"
#include "outgame/shell/widgets/new_count_mngr.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class OlderCardPanels : public Testing::OlderPanels {
protected:
    bool Active(std::string_view name) const { return root->FindDeep(name)->IsActive(); }
};

TEST_F(OlderCardPanels, ACellShowsWhatItsCardTypeHas) {
    struct Case {
        std::shared_ptr<Card> card;
        std::string name;
        bool inDeck;
    };
    // A newly added card is in no deck, unlike cards 1 and 2 of the profile.
    const std::shared_ptr<Card> wyvel = AddCard(1001, 2);
    // The node's name is made of the card's type, its table id and its instance id; the last is
    // unknown in advance for the added card.
    const Case cases[] = {{data->GetUserCard(1), "Leader 101 1", true},
                          {data->GetUserCard(2), "Normal 201 2", true},
                          {wyvel, fmt::format("Wyvel 1001 {}", wyvel->id), false}};
    // One cell serves the three cards in turn, so the deck mark left by card 2 has to be cleared
    // for the third.
    CardButton* cell = Make<CardButton>(Testing::kCardCell);
    for (const Case& test : cases) {
        cell->Set(test.card, false);
        EXPECT_EQ(cell->node()->Name(), test.name);
        EXPECT_EQ(Active("InDeck"), test.inDeck) << test.name;
        EXPECT_TRUE(Active("Icon"));
    }
    // The cell still shows the last card of the loop, the Wyvel, whose cost is 0.
    EXPECT_EQ(Part<Label>("Cost")->text(), "0");

    // With false a missing card leaves an empty cell in place; with true, as below, the whole cell
    // is hidden.
    cell->Set(nullptr, false);
    EXPECT_EQ(cell->node()->Name(), "Empty");
    EXPECT_FALSE(Active("Icon") || Active("Cost") || Active("InDeck"));
    cell->Set(nullptr, true);
    EXPECT_FALSE(cell->node()->IsActive());
    // Here 201 is a table id, so the cell can show a card without an owned one behind it.
    cell->SetCardId(201, true);
    EXPECT_EQ(cell->card_id(), 201);
    EXPECT_EQ(Part<Label>("Cost")->text(), "15");
}

TEST_F(OlderCardPanels, TheOlderBadgesCountKeysAndUnspentTalentUnlessTheirScreenIsLocked) {
    NewCountMngr* badges =
        Make<NewCountMngr>(R"({"NewCountMngr": {"_shopModeLock": "$Shop", "_talentmodeLock": "$Talent"},
        "children": [{"name": "Shop", "ButtonLock": {}}, {"name": "Talent", "ButtonLock": {"_unlockLevel": 5}}]})");
    user().boxKey = 2;
    // Adding the two box keys to this would overflow an int, so the sum for Key has to stop at the
    // maximum.
    user().goldKey = kIntMax;
    user().level = 4;
    user().talent = 1;
    // The lock compares the next level, not the current one: 5 stands for a player at level 4, and
    // the lock set to level 5 opens once the value is 6.
    ButtonLock::SetNextUserLevel(5);
    EXPECT_EQ(badges->GetNewCount(NewCountType::BoxKey, 0), 2);
    EXPECT_EQ(badges->GetNewCount(NewCountType::GoldKey, 0), kIntMax);
    EXPECT_EQ(badges->GetNewCount(NewCountType::Key, 0), kIntMax) << "the sum saturates";
    EXPECT_EQ(badges->GetNewCount(NewCountType::Talent, 0), 0) << "talents are locked below level 5";
    EXPECT_EQ(badges->GetNewCount(NewCountType::None, 0), 0);

    ButtonLock::SetNextUserLevel(6);
    // Level 4 less the one talent already taken leaves 3. The count reads the profile, which still
    // says level 4, while the lock reads the value set above.
    EXPECT_EQ(badges->GetNewCount(NewCountType::Talent, 0), 3);
}

// A stat row of the older card description, with its tooltip.
constexpr std::string_view kStatRow =
    R"({"Widget": {}, "Button": {}, "CardStat": {"_baseNum": "$Base", "_plusNum": "$Plus",
    "button": "$", "_tooltip": "$Tip", "_tooltipAnchor": "$"}, "children": [{"name": "Base", "Label": {}},
    {"name": "Plus", "Label": {}}, {"name": "Tip", "active": false, "Tooltip": {}}]})";

class OlderCardDetail : public OlderCardPanels {
protected:
    OlderCardDetail() {
        RegisterCoreComponents();
        std::string worn;
        // Four item cells joined by commas, with none before the first, to fit into a JSON array.
        for (const char* slot : {"Worn0", "Worn1", "Worn2", "Worn3"})
            worn += (worn.empty() ? "" : ", ") + Named(Testing::kItemCell, slot);
        // The placeholders are filled by position: card, worn items, the two stat rows, the shown
        // item. Moving a node in the template means moving its argument too.
        panel = Make<CardDetailMode>(fmt::format(R"({{"name": "Detail",
            "CardDetailMode": {{"cardInfoRoot": "$Info", "_cardInfo": "$Info", "_itemInfo": "$ItemDetail", "_itemGrid": "$Grid",
                               "_itemTemplate": "older/item_cell", "_filterButtons": ["$Weapons", "$Armours", "$Accessories", "$Every"]}},
            "children": [
                {{"name": "Info", "CardInfo": {{"_card": "$Card", "_name": "$CardName", "items": "$Worn", "stats": "$Stats",
                                              "equipButton": "$DeckIn", "unequipButton": "$DeckOut"}},
                  "children": [{}, {{"name": "CardName", "Label": {{}}}}, {{"name": "Worn", "Grid": {{}}, "CardItemSet": {{"_grid": "$"}},
                               "children": [{}]}},
                               {{"name": "Stats", "Grid": {{}}, "CardStatSet": {{"_grid": "$"}}, "children": [{}, {}]}},
                               {{"name": "DeckIn", "Widget": {{}}, "Button": {{}}}}, {{"name": "DeckOut", "Widget": {{}}, "Button": {{}}}}]}},
                {{"name": "ItemDetail", "ItemInfo": {{"_item": "$Shown", "equipButton": "$Equip", "unequipButton": "$Unequip"}},
                  "children": [{}, {{"name": "Equip", "Widget": {{}}, "Button": {{}}}}, {{"name": "Unequip", "Widget": {{}}, "Button": {{}}}}]}},
                {{"name": "Grid", "Grid": {{}}}},
                {{"name": "Weapons", "Widget": {{}}, "Button": {{}}}}, {{"name": "Armours", "Widget": {{}}, "Button": {{}}}},
                {{"name": "Accessories", "Widget": {{}}, "Button": {{}}}}, {{"name": "Every", "Widget": {{}}, "Button": {{}}}}]}})",
                                                 Named(Testing::kCardCell, "Card"), worn, Named(kStatRow, "Hp"),
                                                 Named(kStatRow, "Speed"), Named(Testing::kItemCell, "Shown")));
        sword = AddItem(1, 1);
        armour = AddItem(2, 1);
        spare = AddItem(1, 2);
    }

    std::vector<int> Listed() const {
        std::vector<int> ids;
        for (const ItemButton* cell : Parts<ItemButton>("Grid")) {
            // Cells without an item are skipped here, while Worn keeps them as -1 so that the
            // position in its result is the slot.
            if (cell->id() > 0) ids.push_back(cell->id());
        }
        return ids;
    }
    ItemButton* Cell(int id) const {
        for (ItemButton* cell : Parts<ItemButton>("Grid")) {
            if (cell->id() == id) return cell;
        }
        // Null when the item is not listed, so ask for an id that the list still shows.
        return nullptr;
    }
    std::vector<int> Worn() const {
        std::vector<int> ids;
        for (const ItemButton* cell : Parts<ItemButton>("Worn")) ids.push_back(cell->id());
        return ids;
    }

    CardDetailMode* panel = nullptr;
    std::shared_ptr<Item> sword, armour, spare;
};

TEST_F(OlderCardDetail, AnItemPickedFromTheListIsPutOnTheLastCardShownAndTakenOffAgain) {
    // The visible button is the filter that a tap switches to, not the one in force: Weapons shows
    // while the list still holds everything.
    EXPECT_TRUE(Active("Weapons"));
    EXPECT_FALSE(Active("Armours") || Active("Accessories") || Active("Every"));

    // Two cards are set in a row to prove that the item goes to the later one.
    panel->Set(1);
    panel->Set(2);
    EXPECT_EQ(Part<Label>("CardName")->text(), "Swordsman");
    EXPECT_FALSE(Active("DeckIn"));
    EXPECT_TRUE(Active("DeckOut"));
    EXPECT_THAT(Listed(), UnorderedElementsAre(sword->id, armour->id, spare->id));
    Click(Part<Button>("Weapons"));
    EXPECT_EQ(panel->filter(), CardDetailMode::Filter::Weapon);
    EXPECT_THAT(Listed(), UnorderedElementsAre(sword->id, spare->id));

    Click(Cell(sword->id));
    EXPECT_TRUE(Active("ItemDetail"));
    EXPECT_EQ(Part<ItemInfo>("ItemDetail")->id(), sword->id);
    Click(Part<Button>("Equip"));
    EXPECT_EQ(hub.locked, 0);
    EXPECT_EQ(sword->card_id, 2);
    // Slot 1 is also the item's place in the worn row checked next.
    EXPECT_EQ(sword->card_slot, 1);
    EXPECT_THAT(Worn(), ElementsAre(-1, sword->id, -1, -1));
    // The armour is listed again, so putting the sword on has ended the weapon filter as well.
    EXPECT_THAT(Listed(), UnorderedElementsAre(armour->id, spare->id));

    Click(Part<Button>("Unequip"));
    EXPECT_EQ(sword->card_id, 0);
    EXPECT_THAT(Worn(), ElementsAre(-1, -1, -1, -1));
    EXPECT_THAT(Listed(), UnorderedElementsAre(sword->id, armour->id, spare->id));
}

TEST_F(OlderCardDetail, AStatRowShowsWhatItemsAddAndATapOpensOnlyItsOwnTooltip) {
    Node* stats = root->FindDeep("Stats");
    CardStat* hp = stats->Find("Hp")->GetComponent<CardStat>();
    CardStat* speed = stats->Find("Speed")->GetComponent<CardStat>();
    // An addition of 15 shows as "(+15)" in the second label; an addition of 0, as for the speed
    // row, switches that label off.
    hp->Set(2, UnitStatType::Hp, 1234, true, 15);
    speed->Set(2, UnitStatType::MoveSpd, 3.5f, false, 0);
    EXPECT_EQ(stats->Find("Hp/Base")->GetComponent<Label>()->text() + " " +
                  stats->Find("Hp/Plus")->GetComponent<Label>()->text(),
              "1234 (+15)");
    EXPECT_TRUE(stats->Find("Hp/Plus")->GetComponent<Label>()->IsEnabled());
    EXPECT_FALSE(stats->Find("Speed/Plus")->GetComponent<Label>()->IsEnabled());

    // The second round does the closing: the first row's tooltip is still open when the other row
    // is tapped.
    for (const auto& [tapped, other] : {std::pair(hp, speed), std::pair(speed, hp)}) {
        Click(tapped);
        EXPECT_TRUE(tapped->IsTooltipOn());
        EXPECT_FALSE(other->IsTooltipOn());
    }
    panel->OnClickBackground();
    EXPECT_FALSE(hp->IsTooltipOn() || speed->IsTooltipOn());

    Destroy(speed->node());
    // Lets the destruction take effect before the tap, which has to close the tooltips of the
    // other rows.
    RunFrames();
    Click(hp);
    EXPECT_TRUE(hp->IsTooltipOn()) << "a row that is gone is passed over";
}

TEST_F(OlderCardDetail, ACardNotOwnedIsShownGreyAndAnUnknownOneChangesOnlyTheIds) {
    panel->Set(2);
    // Table id 0 names no card: both ids become -1, while the name of the card shown before stays.
    panel->SetNotHaveCardId(0);
    EXPECT_EQ(panel->id(), -1);
    EXPECT_EQ(panel->card_id(), -1);
    EXPECT_EQ(Part<Label>("CardName")->text(), "Swordsman");

    panel->SetNotHaveCardId(1001);
    EXPECT_EQ(panel->card_id(), 1001);
    EXPECT_EQ(Part<Label>("CardName")->text(), "Ember Wyvel");
    // A card that is not owned can neither join nor leave the deck, so both buttons are hidden.
    EXPECT_FALSE(Active("DeckIn") || Active("DeckOut"));
    // The three free items still exist, but they are not offered for a card that cannot wear them.
    EXPECT_THAT(Listed(), testing::IsEmpty());
    EXPECT_THAT(Worn(), ElementsAre(-1, -1, -1, -1));

    // A card without a row of the card table is not shown at all.
    panel->Set(AddCard(1003, 1));
    // The card is owned and has an id of its own, yet the panel reports -1 and keeps the earlier
    // name.
    EXPECT_EQ(panel->id(), -1);
    EXPECT_EQ(Part<Label>("CardName")->text(), "Ember Wyvel");
}

}  // namespace
}  // namespace Ostrevan::Outgame
