/*
 * Checks a trap's palette button and the area picture that goes with a trap. Set fills the button
 * from a trap id and an entry, and Show then decides its look and whether its holder is visible;
 * the tests read the result from the named child nodes. Show also uses up a shop trap's new mark,
 * so the number of Show calls matters. The last test is separate and covers how trap ids map to
 * areas.
 */
#include "mapeditor/ui/trap_button.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "core/data_store.h"
#include "core/tables/db_trap.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/components.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "mapeditor/components.h"
#include "mapeditor/io_fixture.h"
#include "mapeditor/ui/trap_area.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

// A palette button in its holder, over shop trap 3 and trap 1 that the shop never sells.
class TrapButtonTest : public IoTest {
protected:
    // The button sits inside a holder node because hiding acts on the parent, not on the button's
    // own node. The entry's values are the ones the tests look for: a limit of 4, one icon for
    // normal and one for grey, and a range picture.
    TrapButtonTest() {
        RegisterUiComponents();
        RegisterEditorUiComponents();
        LoadTable<DbTrap>("id,type\n1,4\n3,5");
        StartData();
        // Must be in place before a button is shown: the new mark depends on which traps were
        // seen, and its test needs trap 3 to be unseen at the start.
        data->cachedTraps = std::make_unique<DataStore<int>>("testSeenTraps");
        Node* root = Instantiate(Templates::Build("palette", Json::Parse(R"({"name": "Holder", "children": [
            {"name": "Piece", "TrapButton": {"button": "$Icon", "cost": "$Cost", "costBg": "$CostBg", "stack": "$Stack",
                                             "level": "$Level", "range": "$Range", "newFx": "$New"},
             "children": [{"name": "Icon", "Sprite": {}, "Button": {}}, {"name": "Cost", "Label": {}},
                          {"name": "CostBg", "Sprite": {}}, {"name": "Stack", "Label": {}},
                          {"name": "Level", "Label": {}}, {"name": "Range", "Sprite": {}}, {"name": "New"}]}]})")
                                                                 .value()));
        button = root->GetComponentInChildren<TrapButton>(true);
        entry = Node::Create("Entry")->AddComponent<Setting::UseMapUnitData>();
        entry->iconIdle = "ico_trap";
        entry->iconOff = "ico_lock";
        entry->maxCount = 4;
        entry->rangeSpriteName = "ico_attack_area";
    }
    Node* Part(std::string_view name) const { return button->node()->Find(name); }
    std::string Text(std::string_view name) const { return Part(name)->GetComponent<Label>()->text(); }

    TrapButton* button = nullptr;
    Setting::UseMapUnitData* entry = nullptr;
};

TEST_F(TrapButtonTest, ShowsTheEntryOrNothingWithoutOne) {
    // Count 0 and the entry's limit 4 give "0 / 4", and the level starts at 1.
    button->Set(3, entry, nullptr);
    EXPECT_EQ(Text("Stack"), "0 / 4");
    EXPECT_EQ(Text("Level"), "Lv. 1");
    EXPECT_TRUE(Part("Cost")->IsActive());
    EXPECT_EQ(button->button->normalSprite(), "ico_trap");

    // The same button is reused without an entry, so whatever the first Set showed must be taken
    // back: cost, level and range picture go, and the count falls to "0 / 0".
    button->Set(0, nullptr, nullptr);
    EXPECT_EQ(Text("Stack"), "0 / 0");
    EXPECT_FALSE(Part("Cost")->IsActive());
    EXPECT_FALSE(Part("Level")->IsActive());
    EXPECT_FALSE(Part("Range")->GetComponent<Sprite>()->IsEnabled());
    EXPECT_FALSE(button->HasTrapTooltip());

    // A limit of -1 means none and drops the slash part, while a limit of 0 is still written out,
    // as above.
    button->SetStack(13, -1);
    EXPECT_EQ(Text("Stack"), "13") << "A piece with no limit shows only how many stand";
}

TEST_F(TrapButtonTest, GreyShowsTheOffIconAndHiddenKeepsTheHolderOff) {
    button->Set(3, entry, nullptr);
    // The second argument greys the button and the third hides it. Grey changes the icon and the
    // cost background but leaves the holder on.
    button->Show(true, true, false);
    EXPECT_EQ(button->button->normalSprite(), "ico_lock");
    EXPECT_EQ(Part("CostBg")->GetComponent<Sprite>()->spriteName(), TrapButton::CostBgOffSpriteName);
    EXPECT_TRUE(button->node()->Parent()->IsActive());

    // Not grey but hidden: the background must go back to its normal sprite even though the holder
    // is now off.
    button->Show(true, false, true);
    EXPECT_EQ(Part("CostBg")->GetComponent<Sprite>()->spriteName(), TrapButton::CostBgOnSpriteName);
    EXPECT_FALSE(button->node()->Parent()->IsActive());
}

TEST_F(TrapButtonTest, AShopTrapIsMarkedNewOnlyTheFirstTimeItShows) {
    button->Set(3, entry, nullptr);
    // The first Show marks trap 3 as new and also records it as seen, so the identical call below
    // finds it known and clears the mark.
    button->Show(true, false, false);
    EXPECT_TRUE(Part("New")->IsActive());
    button->Show(true, false, false);
    EXPECT_FALSE(Part("New")->IsActive());

    // Trap 1 was never shown before, so being unseen isn't enough; the trap must also be one the
    // shop sells.
    button->Set(1, entry, nullptr);
    button->Show(true, false, false);
    EXPECT_FALSE(Part("New")->IsActive()) << "Not a shop trap";
}

TEST_F(TrapButtonTest, TheSameRangePictureDoesNotRestart) {
    button->Set(3, entry, nullptr);
    // Counts each time the picture's node wakes, which restarts its animation.
    static int restarts;
    // A local class can't use the function's ordinary local variables, which is why the counter
    // above is static.
    struct Counter : Component {
        void OnEnable() override { ++restarts; }
    };
    Part("Range")->AddComponent<Counter>();
    // Reset after the component is added, because adding it to an active node may already call
    // OnEnable. A static also keeps its value if the test is repeated in one run.
    restarts = 0;
    // This is the name the entry already set, so the node must not be switched off and on.
    button->SetRangeSpriteName("ico_attack_area");
    EXPECT_EQ(restarts, 0);
    // A new name restarts the picture exactly once.
    button->SetRangeSpriteName("ico_attack");
    EXPECT_EQ(restarts, 1);
}

TEST_F(TrapButtonTest, TheTrapAreaShowsTheLastMappingThatListsTheTrap) {
    Node* root = Instantiate(Templates::Build("area", Json::Parse(R"({"name": "Area", "active": false,
        "TrapArea": {"_trapIdToArea": [{"area": "$Near", "trapIds": [3, 4]}, {"area": "$Far", "trapIds": [4]}]},
        "children": [{"name": "Near"}, {"name": "Far"}]})")
                                                          .value()));
    TrapArea* area = root->GetComponent<TrapArea>();
    // Trap 4 is listed under both areas. The later mapping wins, so Far is on and Near is off, and
    // the root is switched on along with it.
    area->Set(4);
    EXPECT_TRUE(root->IsActive());
    EXPECT_FALSE(root->Find("Near")->IsActive());
    EXPECT_TRUE(root->Find("Far")->IsActive());
    // Trap 3 is listed under Near alone, so the area shown for trap 4 must be switched off again.
    area->Set(3);
    EXPECT_TRUE(root->Find("Near")->IsActive());
    EXPECT_FALSE(root->Find("Far")->IsActive());
    area->Set(5);
    EXPECT_FALSE(root->IsActive()) << "No mapping lists it";
    // Turns the area on first; otherwise it would still be off from trap 5 and the check on trap 0
    // would prove nothing.
    area->Set(4);
    area->Set(0);
    EXPECT_FALSE(root->IsActive());
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
