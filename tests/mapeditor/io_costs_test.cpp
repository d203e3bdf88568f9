/*
 * Tests the cost side of the editor: a checker that holds the two budgets and what is booked on
 * them, a view that writes cost and maximum into the panel's labels, and a warning that shows a
 * message and switches marks. Changes are collected first and handed on later: the checker's count
 * mark is popped once, the view rewrites only a changed pair, and the warning marks reach the
 * panel in UpdateCostWarning.
 */
#include "battle/setup/records/use_map_setting_data.h"
#include "core/tables/db_racing.h"
#include "core/tables/db_trap.h"
#include "engine/ui/label.h"
#include "mapeditor/io/use_map_cost_checker.h"
#include "mapeditor/io/use_map_cost_view.h"
#include "mapeditor/io/use_map_cost_warning.h"
#include "mapeditor/io_fixture.h"
#include "mapeditor/panel/map_setting_mode.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

TEST(CostCheckerTest, ABudgetHoldsWhatFitsAndBookingEnforcesNoLimit) {
    UseMapCostChecker checker(nullptr);
    checker.Set(10, 5);
    // Two pieces at 5 fill the ground budget of 10 exactly: a further 0 still fits and 1 does not.
    // The trap budget of 5 is separate and remains free.
    checker.AddCost(true, 5, 2, true, 0);
    EXPECT_TRUE(checker.CanAddCost(true, 0));
    EXPECT_FALSE(checker.CanAddCost(true, 1));
    EXPECT_TRUE(checker.CanAddCost(false, 5));
    EXPECT_TRUE(checker.PopCountDirty());
    // Popping the mark also clears it, so one change is seen once.
    EXPECT_FALSE(checker.PopCountDirty());

    // A count of 0 books nothing and marks nothing; a negative count refunds, past the maximum or not.
    checker.AddCost(false, 4, 0, false, 3);
    EXPECT_FALSE(checker.PopCountDirty());
    // 3 times 4 books 12 on a budget of 5. From then on even a cost of 0 is refused, because the
    // sum is already above the maximum.
    checker.AddCost(false, 4, 3, false, 3);
    EXPECT_EQ(checker.trapCost.GetCost(), 12);
    EXPECT_FALSE(checker.CanAddCost(false, 0));
    checker.AddCost(false, 4, -1, false, 3);
    EXPECT_EQ(checker.trapCost.GetCost(), 8);
    EXPECT_TRUE(checker.PopCountDirty());
}

class CostBudgetTest : public IoTest {};

TEST_F(CostBudgetTest, TheBudgetsAreThoseOfTheWaveBaseLevelAndZeroWithoutOne) {
    // Trap 1 is the wave base by its type 4. Its level, not its id, picks the budget row below.
    LoadTable<DbTrap>(R"(id,type
                         1,4)");
    LoadTable<DbRacing>(R"(id,cost_terrain,cost_trap
                           2,60,45)");
    StartData();
    Setting::UseMapSettingData settings;
    UseMapCostChecker checker(nullptr);
    checker.Init(&settings, nullptr);
    EXPECT_EQ(settings.terrainPoint, 0);
    EXPECT_FALSE(checker.CanAddCost(false, 1));

    // The wave base at level 2 leads to row 2, with 60 for ground and 45 for traps. Init is called
    // again to read the changed profile.
    user().traps = {{1, 2}};
    checker.Init(&settings, nullptr);
    EXPECT_EQ(settings.terrainPoint, 60);
    EXPECT_EQ(settings.trapPoint, 45);
    EXPECT_TRUE(checker.CanAddCost(false, 45));
    EXPECT_FALSE(checker.CanAddCost(false, 46));
}

// A panel with only its cost bars, its message line and its two warning marks.
class CostPanelTest : public Testing::WorldTest {
protected:
    CostPanelTest() {
        Node* root = Node::Create("Panel");
        panel = root->AddComponent<MapSettingMode>();
        panel->terrainCost = Node::Create("TerrainCost", root)->AddComponent<Label>();
        panel->trapCost = Node::Create("TrapCost", root)->AddComponent<Label>();
        panel->costWarningLabel = Node::Create("Message", root)->AddComponent<Label>();
        panel->terrainCostWarning = Node::Create("TerrainWarning", root);
        panel->trapCostWarning = Node::Create("TrapWarning", root);
        panel->trapCountOverText = "Too many of this trap";
        panel->terrainCostOverText = "Out of ground points";
        panel->trapCostOverText = "Out of trap points";
    }

    MapSettingMode* panel = nullptr;
};

TEST_F(CostPanelTest, OnlyTheChangedPairIsShownAndOnlyWithAPanel) {
    UseMapCostView view;
    view.SetTerrainCost(3);
    view.SetTerrainCostMax(40);
    // An update without a panel must not use up the change: the 3 and 40 still appear at the next
    // update that has one.
    view.UpdateView(nullptr);
    view.SetTrapCostMax(20);
    view.UpdateView(panel);
    EXPECT_EQ(panel->terrainCost->text(), "3 / 40");
    EXPECT_EQ(panel->trapCost->text(), "0 / 20");

    // A probe text: had the view rewritten the ground pair too, this word would be gone.
    panel->terrainCost->SetText("untouched");
    view.SetTrapCost(7);
    view.UpdateView(panel);
    EXPECT_EQ(panel->terrainCost->text(), "untouched");
    EXPECT_EQ(panel->trapCost->text(), "7 / 20");
}

TEST_F(CostPanelTest, ACountOverTellsTheCountAndTheWarningRestartsOnlyWhenItChanged) {
    UseMapCostWarning warning(panel);
    // The flags are ground or trap, cost over and count over. With both over, the message about
    // the count wins.
    warning.ShowCostWarning(false, true, true);
    EXPECT_EQ(panel->costWarningLabel->text(), "Too many of this trap");
    warning.ShowCostWarning(true, true, false);
    EXPECT_EQ(panel->costWarningLabel->text(), "Out of ground points");
    warning.UpdateCostWarning();
    // Both marks are up because each of the two calls reported a cost over, while the single
    // message line keeps only the latest text.
    EXPECT_TRUE(panel->terrainCostWarning->IsActive());
    EXPECT_TRUE(panel->trapCostWarning->IsActive());

    warning.HideCostWarning();
    warning.UpdateCostWarning();
    EXPECT_FALSE(panel->terrainCostWarning->IsActive());

    // Hiding warnings that are off marks nothing, so the next update leaves the panel alone.
    panel->trapCostWarning->SetActive(true);
    // The mark was switched on by hand just before. It stays on only if this second hide, with
    // nothing left to hide, does not ask for an update.
    warning.HideCostWarning();
    warning.UpdateCostWarning();
    EXPECT_TRUE(panel->trapCostWarning->IsActive());

    // A cost within the budget with the count over sets no warning mark.
    warning.ShowCostWarning(true, false, true);
    EXPECT_FALSE(warning.terrainCostWarning);
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
