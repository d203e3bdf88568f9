/*
 * Checks three views of a single item: its detail with the level-up price, the question before
 * breaking it up, and the older panel of stat lines. The views hold no copy of the player's stock:
 * a test edits items, scrolls or gold in the profile, calls UpdateView and reads the labels again.
 * Level-up taps are merely counted, so no item changes unless a test changes it. The small tables
 * in the fixture are the source of the numbers compared.
 */
#include "core/tables/db_grade.h"
#include "core/tables/db_item.h"
#include "core/tables/db_item_secondary.h"
#include "core/tables/db_lv_item.h"
#include "core/tables/db_scroll.h"
#include "core/tables/db_stat.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/collection/items/item_decompose_view_v2.h"
#include "outgame/collection/items/item_detail_view_v2.h"
#include "outgame/collection/items/item_stat_set.h"
#include "outgame/outgame_data_test.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

// An item's detail and its break-up question on a real data manager.
class ItemDetail : public OutgameDataTest {
protected:
    ItemDetail() {
        LoadTable<DbGrade>("id,composeCost,decomposeScroll,decomposeGold\n1,300,2,40\n2,600,4,80\n3,0,8,160");
        LoadTable<DbItem>("id,type,stat,statVal\n1,1,2,10");
        // A row holds what it takes to leave that level: 5 scrolls and 70 gold from level 1, and
        // 90 gold and at least grade 2 from level 2. Level 3 is the last and asks for nothing.
        LoadTable<DbLvItem>("id,grade,scroll,cost\n1,1,5,70\n2,2,5,90\n3,0,0,0");
        // Only stat 2 has a notation; the last test relies on another stat having none.
        LoadTable<DbStat>("id,expression\n2,+{0}");
        LoadTable<DbScroll>("id,icon\n1,ico_scroll");
        StartData();
        // The tests address items[0] and scrolls[0], so the starting stock has to go.
        user().items.clear();
        user().scrolls.clear();

        Node* root = Instantiate(Templates::Build("detail", Json::Parse(kViews).value()));
        detail = root->Find("Detail")->GetComponent<ItemDetailViewV2>();
        question = root->Find("BreakUp")->GetComponent<ItemDecomposeViewV2>();
        // Of the five handlers only the second, for the level-up button, matters here.
        detail->SetClickHandlers(
            nullptr, [this] { ++levelUps; }, nullptr, nullptr, nullptr);
    }

    // Any grade and level can be combined, also an item already at the limit of its grade. Items
    // are appended, so the first one owned is items[0].
    int Own(int grade, int level) {
        auto item = std::make_shared<Item>(1, grade);
        item->id = user().GetNewItemId();
        item->level = level;
        user().items.push_back(item);
        return item->id;
    }
    std::string Text(std::string_view path) const { return detail->node()->Find(path)->GetComponent<Label>()->text(); }
    Node* Part(std::string_view path) const { return detail->node()->Find(path); }

    // Detail and BreakUp start inactive, so seeing one open shows that Set or Show opened it.
    static constexpr std::string_view kViews = R"({"name": "Views", "children": [
        {"name": "Detail", "active": false,
         "ItemDetailViewV2": {"_itemView": "$Detail/Cell", "_mainOptLabel": "$Detail/Main", "_mainOptPoint": "$Detail/Point",
            "_upgradeMatLabel": "$Detail/Scrolls", "_upgradeCost": "$Detail/Gold", "_levelUpButtonView": "$Detail/LevelUp",
            "_fx_maxLevel": "$Detail/Hint"},
         "children": [{"name": "Cell", "Widget": {}, "ItemViewV2": {}}, {"name": "Main", "Label": {}}, {"name": "Point", "Sprite": {}},
            {"name": "Scrolls", "Label": {}}, {"name": "Gold", "Label": {}},
            {"name": "LevelUp", "Button": {}, "ButtonHandler": {}, "BuyButtonViewV2": {"_button": "$Detail/LevelUp"}},
            {"name": "Hint", "active": false}]},
        {"name": "BreakUp", "active": false,
         "ItemDecomposeViewV2": {"_itemView": "$BreakUp/Cell", "_scrollCount": "$BreakUp/Scrolls", "_goldCount": "$BreakUp/Gold"},
         "children": [{"name": "Cell", "Widget": {}, "ItemViewV2": {}}, {"name": "Scrolls", "Label": {}}, {"name": "Gold", "Label": {}}]}]})";

    ItemDetailViewV2* detail = nullptr;
    ItemDecomposeViewV2* question = nullptr;
    int levelUps = 0;
};

TEST_F(ItemDetail, ShortScrollsAndGoldShowInRedWhileTheButtonStaysForScrollsAlone) {
    // Grade 2 at level 1: leaving level 1 costs 5 scrolls and 70 gold, against the 3 and 50 in
    // stock.
    const int id = Own(2, 1);
    user().gold = 50;
    user().scrolls.emplace_back(1, 3);
    detail->Set(id, nullptr, true, false);
    EXPECT_TRUE(detail->node()->IsActive());
    EXPECT_EQ(detail->id(), id);
    EXPECT_EQ(Text("Main"), "+" + FormatNumber(user().items[0]->statValue()));
    EXPECT_EQ(Part("Point")->GetComponent<Sprite>()->spriteName(), "item_point_green");
    // Only the amount in stock turns red, not the 5 it is compared with; for gold it is the price
    // that turns red.
    EXPECT_EQ(Text("Scrolls"), "[FF0000]3[-]/5");
    EXPECT_EQ(Text("Gold"), "[FF0000]70[-]");
    EXPECT_FALSE(Part("LevelUp")->GetComponent<Button>()->IsEnabled());

    // Gold is the data manager's to refuse; the scrolls decide the button.
    user().scrolls[0].stack = 5;
    detail->UpdateView(false);
    EXPECT_EQ(Text("Scrolls"), "5/5");
    EXPECT_TRUE(Part("LevelUp")->GetComponent<Button>()->IsEnabled());

    // A scroll type with no entry at all counts as 0, and gold equal to the price shows plain.
    user().scrolls.clear();
    user().gold = 70;
    detail->UpdateView(false);
    EXPECT_EQ(Text("Scrolls"), "[FF0000]0[-]/5");
    EXPECT_EQ(Text("Gold"), "70");

    // An item that left the profile shows as none; one never owned, as a reward before it is given, as it is.
    user().items.clear();
    // The view was set by id and looks the item up again, so the main stat goes blank once it is
    // gone. An item passed in directly needs no place in the profile.
    detail->UpdateView(false);
    EXPECT_EQ(Text("Main"), "");
    detail->Set(std::make_shared<Item>(1, 2), nullptr, false, false);
    EXPECT_EQ(Text("Main"), "+" + FormatNumber(Item(1, 2).statValue()));
}

TEST_F(ItemDetail, AnItemThatNeedsAHigherGradeHintsAtComposing) {
    const int id = Own(1, 2);  // Level 2 wants grade 2.
    // 9 scrolls cover the 5 needed, so the grade is the only obstacle left.
    user().scrolls.emplace_back(1, 9);
    detail->Set(id, nullptr, false, false);
    EXPECT_FALSE(Part("Point")->GetComponent<Sprite>()->IsEnabled());

    // The tap still reaches the handler, which counts it, and opens the hint as well; a second tap
    // closes it.
    Part("LevelUp")->GetComponent<Button>()->OnClick();
    EXPECT_EQ(levelUps, 1);
    EXPECT_TRUE(Part("Hint")->IsActive());
    Part("LevelUp")->GetComponent<Button>()->OnClick();
    EXPECT_FALSE(Part("Hint")->IsActive());

    // Level 1 asks for grade 1, which the item has, so the same button no longer brings up the
    // hint.
    user().items[0]->level = 1;
    detail->UpdateView(false);
    Part("LevelUp")->GetComponent<Button>()->OnClick();
    EXPECT_FALSE(Part("Hint")->IsActive());
}

TEST_F(ItemDetail, TheBreakUpQuestionShowsWhatTheItemGives) {
    // Level 3 has cost the rows of levels 1 and 2, and grade 2 adds its own share.
    EXPECT_TRUE(question->Show(user().FindItem(Own(2, 3))));
    // 5 + 5 scrolls from levels 1 and 2 plus 4 from grade 2 make 14; 70 + 90 + 80 gold make 240.
    EXPECT_EQ(question->node()->Find("Scrolls")->GetComponent<Label>()->text(), "14");
    EXPECT_EQ(question->node()->Find("Gold")->GetComponent<Label>()->text(), "240");

    // Without a row below its level an item gives nothing, and the question stays shut.
    question->Hide();
    // The grade 1 share of 2 scrolls and 40 gold is not paid on its own: level 1 has no row below
    // it, so Show returns false, as it does for no item.
    EXPECT_FALSE(question->Show(user().FindItem(Own(1, 1))));
    EXPECT_FALSE(question->node()->IsActive());
    EXPECT_FALSE(question->Show(nullptr));
}

// The older panel's stat lines come from its grid, an inactive one too; lines past the item's secondary stats close,
// and a line is written in its stat's notation.
TEST_F(ItemDetail, TheOlderStatLinesCloseWhatTheItemLacks) {
    // Loaded before the item is made, whose two secondary stats are asserted further down.
    LoadTable<DbItemSecondary>("id,stat,value\n1,2,0.5");
    // Five lines for an item that fills three, with L4 inactive from the start to show that closed
    // lines are found too.
    Node* root = Instantiate(Templates::Build("stats", Json::Parse(R"({"ItemStatSet": {"_grid": "$Grid"},
        "children": [{"name": "Grid", "Grid": {}, "children": [{"name": "L0", "Label": {}}, {"name": "L1", "Label": {}},
            {"name": "L2", "Label": {}}, {"name": "L3", "Label": {}}, {"name": "L4", "active": false, "Label": {}}]}]})")
                                                           .value()));
    ItemStatSet* set = root->GetComponent<ItemStatSet>();
    // Gives one sign per line in grid order, + for open and - for closed, so a mismatch shows the
    // whole panel at once.
    const auto open = [&] {
        std::string lines;
        for (const char* name : {"Grid/L0", "Grid/L1", "Grid/L2", "Grid/L3", "Grid/L4"})
            lines += root->Find(name)->IsActive() ? '+' : '-';
        return lines;
    };
    ASSERT_TRUE(set->CanUpdate());
    const std::shared_ptr<Item> item = data->GetUserItem(Own(2, 1));
    ASSERT_EQ(item->secondaryStats().size(), 2u);
    set->Set(item);
    // Two secondary stats open three lines, one more than their number; the other two close.
    EXPECT_EQ(open(), "+++--");
    // No item closes every line, including those just opened.
    set->Set(nullptr);
    EXPECT_EQ(open(), "-----");

    Label* line = root->Find("Grid/L4")->GetComponent<Label>();
    // Writing a line also opens it: L4 was closed, and 12 in the notation "+{0}" reads "+12".
    ItemStatSet::SetLabel(line, UnitStatType::Atk, 12);
    EXPECT_EQ(line->text(), "+12");
    EXPECT_TRUE(line->node()->IsActive());
    ItemStatSet::SetLabel(line, UnitStatType::Hp, 12);  // The stat table has no row for it.
    EXPECT_FALSE(line->node()->IsActive());
}

}  // namespace
}  // namespace Ostrevan::Outgame
