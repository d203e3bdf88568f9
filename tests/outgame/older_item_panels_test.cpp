/*
 * Checks item cells, composing three items into a higher grade, and the item detail with its
 * level-up, on the shared fixture's small tables. Items enter the profile through AddItem, the
 * panel under test is made from JSON, and clicks go through each node's Button. A test then reads
 * the outcome from the panel's parts and from the profile. Profile fields changed directly do not
 * redraw a panel, so the detail has to be set again after such a change.
 */
#include "outgame/collection/legacy/item_info.h"
#include "outgame/collection/legacy/item_upgrade_mode.h"
#include "outgame/older_panels.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class OlderItemPanels : public Testing::OlderPanels {
protected:
    // Searches by name from the root, so a panel must have been made and the name should occur
    // once in its tree.
    bool Active(std::string_view name) const { return root->FindDeep(name)->IsActive(); }
};

TEST_F(OlderItemPanels, ACellThatWasEmptyShowsItsItemAgain) {
    ItemButton* cell = Make<ItemButton>(Testing::kItemCell);
    const std::shared_ptr<Item> item = AddItem(1, 1);
    // Emptying the cell first hides its plate, so the later Set has to bring back what this one
    // turned off.
    cell->Set(nullptr, false);
    EXPECT_FALSE(Active("Plate"));
    EXPECT_EQ(cell->id(), -1);

    cell->Set(item, true);
    EXPECT_TRUE(Active("Plate"));
    EXPECT_EQ(Part<Label>("Level")->text(), "Lv. 1");
    EXPECT_FALSE(Part<Sprite>("Badge")->IsEnabled());  // No card wears it.
    EXPECT_EQ(cell->GetData(), item);
}

class OlderCompose : public OlderItemPanels {
protected:
    // Four of one weapon of grade 1, another weapon of grade 1 and the first weapon of grade 2.
    OlderCompose() {
        user().gold = 1000;
        // Ids are kept so that a test can ask the profile whether an item still exists after
        // composing.
        for (int copy = 0; copy < 4; ++copy) copies.push_back(AddItem(1, 1)->id);
        otherKind = AddItem(4, 1)->id;
        higher = AddItem(1, 2)->id;
        // Braces are doubled because fmt reads the text; the bare pairs take the three slot cells,
        // each renamed so that $Slot0 to $Slot2 can tell them apart.
        panel =
            Make<ItemUpgradeMode>(fmt::format(R"({{"name": "Compose",
            "ItemUpgradeMode": {{"_itemSelected": ["$Slot0", "$Slot1", "$Slot2"], "_upgradeButton": "$Go",
                                "_itemGrid": "$Grid", "_itemTemplate": "older/item_cell"}},
            "children": [{}, {}, {}, {{"name": "Go", "Widget": {{}}, "Button": {{}}}}, {{"name": "Grid", "Grid": {{}}}}]}})",
                                              Named(Testing::kItemCell, "Slot0"), Named(Testing::kItemCell, "Slot1"),
                                              Named(Testing::kItemCell, "Slot2")));
        panel->SetUpgradCallback([this] { ++upgraded; });
    }

    // Looks only under Grid, so a slot that shows the same item is not found. Gives null once the
    // item has no cell.
    ItemButton* Cell(int id) const {
        for (ItemButton* cell : Parts<ItemButton>("Grid")) {
            if (cell->id() == id) return cell;
        }
        return nullptr;
    }
    std::vector<int> Slots() const {
        return {Part<ItemButton>("Slot0")->id(), Part<ItemButton>("Slot1")->id(), Part<ItemButton>("Slot2")->id()};
    }
    // Every cell has a child called Blocked, so the search starts at the cell and not at the root.
    bool Blocked(int id) const { return Cell(id)->node()->FindDeep("Blocked")->IsActive(); }
    bool CanUpgrade() const { return Part<Button>("Go")->IsEnabled(); }

    std::vector<int> copies;
    int otherKind = 0, higher = 0, upgraded = 0;
    ItemUpgradeMode* panel = nullptr;
};

TEST_F(OlderCompose, EachSlotKeepsItsPickAndThreeOfAKindAreComposed) {
    // The first pick fixes both item and grade: item 4 of grade 1 and item 1 of grade 2 are
    // blocked, the other copies stay free.
    Click(Cell(copies[0]));
    EXPECT_TRUE(Blocked(otherKind) && Blocked(higher));
    EXPECT_FALSE(Blocked(copies[1]));
    // Another weapon of the same grade is a different item, and is refused.
    Click(Cell(otherKind));
    Click(Cell(copies[1]));
    Click(Cell(copies[2]));
    EXPECT_THAT(Slots(), ElementsAre(copies[0], copies[1], copies[2]));
    EXPECT_TRUE(CanUpgrade());
    Click(Cell(copies[3]));
    EXPECT_THAT(Slots(), ElementsAre(copies[0], copies[1], copies[2]));

    // Taking out the first pick moves the others up, so the next pick lands in the last slot and
    // copies[1] becomes the first.
    Click(Part<Button>("Slot0"));
    EXPECT_THAT(Slots(), ElementsAre(copies[1], copies[2], -1));
    EXPECT_FALSE(CanUpgrade());
    EXPECT_FALSE(Cell(copies[0])->node()->FindDeep("Selected")->IsActive());
    Click(Cell(copies[3]));
    EXPECT_THAT(Slots(), ElementsAre(copies[1], copies[2], copies[3]));

    // The first pick survives and rises to grade 2, the other two are used up, and grade 1 costs
    // 100 gold: 1000 - 100 = 900.
    Click(Part<Button>("Go"));
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(data->GetUserItem(copies[1])->grade, 2);
    EXPECT_FALSE(data->GetUserItem(copies[2]) || data->GetUserItem(copies[3]));
    EXPECT_EQ(user().gold, 900);
    EXPECT_THAT(Slots(), ElementsAre(-1, -1, -1));
    EXPECT_FALSE(CanUpgrade());
    EXPECT_NE(Cell(copies[1]), nullptr);
    EXPECT_FALSE(Blocked(otherKind));
}

TEST_F(OlderCompose, TakingOutTheOnlyPickUnblocksEveryCellAndARefusedComposeKeepsThePicks) {
    Click(Cell(copies[0]));
    // A second click on a picked cell takes the pick out again.
    Click(Cell(copies[0]));
    EXPECT_THAT(Slots(), ElementsAre(-1, -1, -1));
    EXPECT_FALSE(Blocked(otherKind) || Blocked(higher));

    for (int copy = 0; copy < 3; ++copy) Click(Cell(copies[copy]));
    // Gold drops below the cost of 100 only after the third pick, so the refusal comes from
    // composing and not from picking.
    user().gold = 10;
    Click(Part<Button>("Go"));
    EXPECT_EQ(upgraded, 0);
    EXPECT_THAT(Slots(), ElementsAre(copies[0], copies[1], copies[2]));
    // Four copies and the two other weapons: nothing was used up.
    EXPECT_EQ(std::ssize(user().items), 6);
}

class OlderItemDetail : public OlderItemPanels {
protected:
    OlderItemDetail() {
        // The level label's node is Progress because the embedded cell already has a child called
        // Level, and Text finds parts by name alone.
        info = Make<ItemInfo>(fmt::format(R"({{"name": "Detail",
            "ItemInfo": {{"_item": "$Shown", "_name": "$Name", "_level": "$Progress", "_scrollName": "$ScrollName",
                         "_scrollCount": "$Scrolls", "equipButton": "$Equip", "unequipButton": "$Unequip",
                         "_levelUpCost": "$Cost", "_levelUpButton": "$LevelUp"}},
            "children": [{}, {{"name": "Name", "Label": {{}}}}, {{"name": "Progress", "Label": {{}}}},
                         {{"name": "ScrollName", "Label": {{}}}}, {{"name": "Scrolls", "Label": {{}}}},
                         {{"name": "Equip", "Widget": {{}}, "Button": {{}}}}, {{"name": "Unequip", "Widget": {{}}, "Button": {{}}}},
                         {{"name": "Cost", "Label": {{}}}}, {{"name": "LevelUp", "Widget": {{}}, "Button": {{}}}}]}})",
                                          Named(Testing::kItemCell, "Shown")));
        info->SetChangeCallback([this] { ++changed; });
    }
    std::string Text(std::string_view name) const { return Part<Label>(name)->text(); }

    ItemInfo* info = nullptr;
    int changed = 0;
};

// Grade 1 allows level 10, hence 1/10. The step from level 1 takes 2 scrolls and 50 gold, so 60
// gold is enough but the lack of scrolls keeps the button disabled, and the two labels differ in
// colour.
TEST_F(OlderItemDetail, AnItemIsLevelledUpWithItsScrollsAndGold) {
    const std::shared_ptr<Item> item = AddItem(1, 1);
    user().gold = 60;
    info->Set(item);
    EXPECT_EQ(Text("Name"), "Sword");
    EXPECT_EQ(Text("Progress"), "1/10");
    EXPECT_EQ(Text("ScrollName"), "Weapon scroll");
    EXPECT_EQ(Text("Scrolls"), "0/2");
    EXPECT_EQ(Text("Cost"), "50");
    EXPECT_TRUE(Active("Equip"));
    EXPECT_FALSE(Active("Unequip"));
    EXPECT_FALSE(Part<Button>("LevelUp")->IsEnabled());
    EXPECT_NE(Part<Label>("Scrolls")->color(), Part<Label>("Cost")->color());

    user().scrolls.emplace_back(1, 5);
    // Without an argument, Set draws the same item again with the scrolls just added.
    info->Set();
    EXPECT_TRUE(Part<Button>("LevelUp")->IsEnabled());
    Click(Part<Button>("LevelUp"));
    EXPECT_EQ(item->level, 2);
    // 60 - 50 = 10. The next step takes 3 scrolls and 70 gold; five scrolls cover both steps, so
    // gold alone disables the button.
    EXPECT_EQ(user().gold, 10);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(hub.locked, 0);
    EXPECT_EQ(Text("Progress"), "2/10");
    EXPECT_FALSE(Part<Button>("LevelUp")->IsEnabled());  // Too little gold for the next level.
}

TEST_F(OlderItemDetail, AWornItemOffersUnequipAndOneWithoutScrollsIsHidden) {
    const std::shared_ptr<Item> worn = AddItem(2, 1);
    // The wearer is stored as the card's instance id, not its table id.
    worn->card_id = user().cards.front()->id;
    worn->card_slot = 2;
    info->Set(worn->id);
    EXPECT_FALSE(Active("Equip"));
    EXPECT_TRUE(Active("Unequip"));

    // Item 3 is of type 3 and the scroll table ends at 2, so the whole panel hides.
    info->Set(AddItem(3, 1));
    EXPECT_FALSE(info->node()->IsActive());
    // A null pointer cannot convert to an int, so this picks the overload for an item and not the
    // one for an id.
    info->Set(nullptr);
    EXPECT_EQ(info->id(), -1);
}

}  // namespace
}  // namespace Ostrevan::Outgame
