/*
 * Checks how a trap from a small in-memory table appears in the level-up rows and the tooltip, and
 * how a player's copies and tokens of it are looked up. The fixture loads the tables and the local
 * player data; each widget test then builds its scene with Make and reads labels and visibility by
 * path. Most expectations trace back to the single table row for trap 7.
 */
#include "battle/setup/records/use_map_unit_data.h"
#include "core/tables/db_trap.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/templates.h"
#include "engine/services/data_folder.h"
#include "engine/services/preferences.h"
#include "engine/ui/components.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "mapeditor/components.h"
#include "mapeditor/panel/level_up_trap_stat.h"
#include "mapeditor/panel/trap_level_up_lookup.h"
#include "mapeditor/panel/trap_tooltip.h"
#include "outgame/shell/widgets/components.h"
#include "player/data_mngr.h"
#include "player/user.h"
#include "support/tables.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using testing::IsEmpty;

class TrapRowsTest : public Testing::WorldTest {
protected:
    TrapRowsTest() {
        RegisterUiComponents();
        Outgame::RegisterWidgetComponents();
        RegisterEditorUiComponents();
        RegisterEditorPanelComponents();
        // Trap 7's stat list begins with a kind that does not exist.
        LoadTable<DbTrap>(R"(id,type,cost,tokenType,levelUpStats,icon,name,description
                             7,5,3,301,0/2/4,portrait_barricade,10,11)");
        // Ids 10 and 11 are the name and description columns of trap 7, which is how "Barricade"
        // gets into the tooltip.
        LoadTexts("id,english\n10,Barricade\n11,Holds the way.");
        // The folder and the preferences are opened before the local data is loaded, so the data
        // manager works inside a temporary folder. Open returns nothing when it succeeds.
        EXPECT_EQ(DataFolder::Open(folder.path()), std::nullopt);
        Preferences::Open(folder.path() / "preferences.json");
        data = Node::Create("Data")->AddComponent<DataMngr>();
        data->LoadDataFromLocal();
    }
    // The tables are shared beyond this fixture, so they are emptied for whichever test runs next.
    ~TrapRowsTest() override { ClearTables(); }
    void TearDown() override { EXPECT_THAT(log.problems, IsEmpty()); }

    template <class T>
    T* Make(std::string_view description) {
        root = Instantiate(Templates::Build("made", Json::Parse(description).value()));
        return root->GetComponentInChildren<T>(true);
    }
    std::string Text(std::string_view name) const { return root->Find(name)->GetComponent<Label>()->text(); }
    bool Shown(std::string_view name) const { return root->Find(name)->IsActive(); }

    TempFolder folder;
    DataMngr* data = nullptr;
    Node* root = nullptr;
};

// Builds one row with its five parts. The index is part of every path, so rows under one parent
// need different numbers.
std::string Row(int index) {
    return fmt::format(R"({{"name": "Row{0}", "LevelUpTrapStat": {{"_nameLabel": "$Row{0}/Name",
        "_fromStat": "$Row{0}/From", "_toStat": "$Row{0}/To", "_addedStat": "$Row{0}/Added", "_arrow": "$Row{0}/Arrow"}},
        "children": [{{"name": "Name", "Label": {{}}}}, {{"name": "From", "Label": {{}}}}, {{"name": "To", "Label": {{}}}},
                     {{"name": "Added", "Label": {{}}}}, {{"name": "Arrow"}}]}})",
                       index);
}

TEST_F(TrapRowsTest, EachChangedStatTakesARowAndTheRestAreHidden) {
    auto* stats = Make<LevelUpTrapStatSet>(
        fmt::format(R"({{"name": "Stats", "LevelUpTrapStatSet": {{"_grid": "$"}}, "children": [{}, {}, {}]}})", Row(1),
                    Row(2), Row(3)));
    // Trap 7 lists the kinds 0, 2 and 4. Kind 0 is skipped, 2 fills the first row as HP and 4 the
    // second as ATK, which leaves the third row unused and hidden.
    stats->SetTrap(7, 1, 2, true);
    EXPECT_EQ(Text("Row1/Name"), "HP");
    EXPECT_EQ(Text("Row2/Name"), "ATK") << "the kind that does not exist uses no row";
    EXPECT_TRUE(Shown("Row1/Arrow"));
    EXPECT_FALSE(Shown("Row3"));

    // The rows still hold the texts of the call before, so To and Added have to be emptied and not
    // merely left alone.
    stats->SetTrap(7, 5, 5, false);
    EXPECT_FALSE(Text("Row1/From").empty());
    EXPECT_EQ(Text("Row1/To"), "");
    EXPECT_EQ(Text("Row1/Added"), "");
    EXPECT_FALSE(Shown("Row1/Arrow")) << "without a next level only the value now is shown";

    // Two rows are visible from the previous call; an unknown trap must hide them too.
    stats->SetTrap(8, 1, 2, true);
    EXPECT_FALSE(Shown("Row1") || Shown("Row2") || Shown("Row3")) << "a trap that the table lacks shows no rows";
}

TEST_F(TrapRowsTest, TheTooltipShowsTheTrapOrEmptiesItself) {
    auto* tooltip = Make<TrapTooltip>(R"({"name": "Tip", "TrapTooltip": {"_icon": "$Icon", "_name": "$Name",
        "_cost": "$CostRoot/Cost", "_costRoot": "$CostRoot", "_desc": "$Desc"},
        "children": [{"name": "Icon", "Sprite": {}}, {"name": "Name", "Label": {}},
                     {"name": "CostRoot", "children": [{"name": "Cost", "Label": {}}]}, {"name": "Desc", "Label": {}}]})");
    // This local hides the fixture's member of the same name for the rest of the test.
    Setting::UseMapUnitData data;
    tooltip->Set(7, &data, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Text("Name"), "Barricade");
    EXPECT_EQ(Text("CostRoot/Cost"), "3");
    EXPECT_EQ(Text("Desc"), "Holds the way.");
    EXPECT_TRUE(Shown("CostRoot"));
    // The cost sits under its own root, so the whole group disappears and not just the number.
    data.hideCost = true;
    tooltip->Set(7, &data, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(Shown("CostRoot"));

    // The table has no trap 0. The texts left by trap 7 must go, and the icon is switched off
    // through its sprite while its node stays.
    tooltip->Set(0);
    EXPECT_EQ(Text("Name"), "");
    EXPECT_EQ(Text("Desc"), "");
    EXPECT_FALSE(Shown("CostRoot"));
    EXPECT_FALSE(root->Find("Icon")->GetComponent<Sprite>()->IsEnabled());
}

TEST_F(TrapRowsTest, TheLevelUpViewFindsTheFirstOwnedCopyAndTheTrapsTokens) {
    User& user = *data->user();
    // Trap 7 is owned twice, at levels 2 and 5. The lookup returns the first match in list order,
    // not the highest level.
    user.traps = {{3, 1}, {7, 2}, {7, 5}};
    user.tokens = {Token(300, 9), Token(301, 4), Token(301, 8)};
    EXPECT_EQ(TrapLevelUpLookup::FindOwnedTrap(&user, 7)->level, 2);
    EXPECT_EQ(TrapLevelUpLookup::FindOwnedTrap(&user, 9), nullptr);
    // The table ties trap 7 to token 301. The first entry of that kind holds 4, and that is the
    // answer: not 8, nor the sum of 12.
    EXPECT_EQ(TrapLevelUpLookup::GetTrapTokenCount(&user, 7), 4);
    // Without an entry for the token the count is 0.
    user.tokens.clear();
    EXPECT_EQ(TrapLevelUpLookup::GetTrapTokenCount(&user, 7), 0);
    EXPECT_EQ(TrapLevelUpLookup::FindOwnedTrap(nullptr, 7), nullptr);
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
