/*
 * Checks how the palette buttons follow the player's traps. UpdateTrapButtons reads the owned
 * traps and their levels from the user record and sets each maker's owned flag, level and limit,
 * with the trap and racing tables supplying the limits. The wave base's level matters beyond its
 * own maker, since some buttons take their level or limit from it. The tests change the user's
 * traps and call the update again, with and without the editor panel present.
 */
#include "battle/ui/manager/ui_mngr.h"
#include "core/tables/db_racing.h"
#include "core/tables/db_trap.h"
#include "engine/base/temp_folder.h"
#include "engine/services/data_folder.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/units_fixture.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UseMap::Testing {

namespace {

// Positions in the fixture's palette. A test that builds another palette cannot use them.
constexpr int Owned = 0, NotOwned = 1, Ground = 2, OnWaveBaseLevel = 3, UnitTrap = 4;

// The player owns the wave base (trap 1) at level 2, trap 3 at level 4 and trap 8; trap 5 is not owned.
class UseMapTrapButtonsTest : public UnitsTest {
protected:
    UseMapTrapButtonsTest() {
        LoadTable<DbTrap>(R"(id,type,cost,maxBuild,onGround,type1_uIds,icon
                             1,4,0,1,1,501,portrait_wave_base
                             3,5,2,9,1,503,portrait_spikes
                             5,5,2,9,1,505,portrait_saw
                             7,7,1,9,1,507,portrait_barracks
                             8,8,1,9,1,508,portrait_bell)");
        // Gives the unit limit for each wave-base level: 6 at level 2 and 8 at level 3.
        LoadTable<DbRacing>(R"(id,maxUnit
                               2,6
                               3,8)");
        // The data folder has to be open before the load below, so that local data is read from
        // the temporary folder.
        EXPECT_EQ(DataFolder::Open(folder.path()), std::nullopt);
        data = Node::Create("Data")->AddComponent<DataMngr>();
        data->LoadDataFromLocal();
        // Each pair is a trap id and its owned level. Trap 7 is owned as well, so its button
        // starts out available.
        data->user()->traps = {{1, 2}, {3, 4}, {8, 1}, {7, 1}};
        MakeEditor(
            {
                {.type = UnitType::Trap, .unitId = 503},
                {.type = UnitType::Trap, .unitId = 505},
                {.type = UnitType::Ground},
                {.type = UnitType::Trap, .unitId = 508},
                {.type = UnitType::Trap, .unitId = 507},
            },
            100, 100, EntryShape{.type = UnitType::WaveBase, .unitId = 501});
    }

    TempFolder folder;
    DataMngr* data = nullptr;
};

TEST_F(UseMapTrapButtonsTest, ThePaletteFollowsTheOwnedTrapsAndTheWaveBaseLevel) {
    makers()->UpdateTrapButtons(true);
    EXPECT_EQ(makers()->GetWaveBaseMaker()->GetLevel(), 2);
    EXPECT_TRUE(maker(Owned)->HasTrap());
    EXPECT_EQ(maker(Owned)->GetLevel(), 4);
    EXPECT_FALSE(maker(NotOwned)->HasTrap());
    // Ground matches no trap row, so ownership does not apply to it and it stays available.
    EXPECT_TRUE(maker(Ground)->HasTrap());
    EXPECT_TRUE(maker(OnWaveBaseLevel)->HasTrap());
    EXPECT_EQ(maker(OnWaveBaseLevel)->GetLevel(), 2) << "Not the level it is owned at";
    // The racing row for level 2 wins over the 9 in this trap's own row.
    EXPECT_EQ(maker(UnitTrap)->GetData()->maxCount, 6) << "The racing table's limit at the wave-base level";
    EXPECT_EQ(maker(Owned)->GetData()->maxCount, 9) << "The trap table's limit";
}

TEST_F(UseMapTrapButtonsTest, WithoutAPanelANewWaveBaseLevelIsTakenInPlace) {
    makers()->UpdateTrapButtons(true);
    // Raises the wave base to level 3 and drops traps 7 and 8. The unit trap's limit still follows
    // the new level although the trap itself is gone.
    data->user()->traps = {{1, 3}, {3, 4}};
    makers()->UpdateTrapButtons(false);
    EXPECT_EQ(makers()->GetWaveBaseMaker()->GetLevel(), 3);
    EXPECT_EQ(maker(UnitTrap)->GetData()->maxCount, 8);
    EXPECT_FALSE(maker(UnitTrap)->HasTrap()) << "No longer owned";
    EXPECT_TRUE(maker(Owned)->HasTrap());
}

// With the editor's panel up, a wave base levelled up outside start-up is a new map tier: the editor is left for it,
// so nothing of this one is updated on the way.
TEST_F(UseMapTrapButtonsTest, WithThePanelANewWaveBaseLevelLeavesTheButtonsAsTheyWere) {
    UI::UIMngr* ui = Node::Create("UI")->AddComponent<UI::UIMngr>();
    ui->SetEnabled(false);
    ui->mapSetting = Node::Create("Panel");
    ui->mapSetting->AddComponent<MapSettingMode>();
    // Builds a second editor now that the panel is in place. Its buttons are 0 for trap 3 and 1
    // for trap 7.
    MakeEditor({{.type = UnitType::Trap, .unitId = 503}, {.type = UnitType::Trap, .unitId = 507}}, 100, 100,
               EntryShape{.type = UnitType::WaveBase, .unitId = 501});
    makers()->UpdateTrapButtons(true);
    EXPECT_EQ(makers()->GetWaveBaseMaker()->GetLevel(), 2) << "Start-up takes the new level in place";

    // Each part of this change would show if the update went through: trap 3 would be at level 5,
    // trap 7 would be unavailable and its limit would be 8.
    data->user()->traps = {{1, 3}, {3, 5}};
    makers()->UpdateTrapButtons(false);
    EXPECT_EQ(makers()->GetWaveBaseMaker()->GetLevel(), 2);
    EXPECT_EQ(maker(0)->GetLevel(), 4);
    EXPECT_TRUE(maker(1)->HasTrap()) << "Though no longer owned";
    EXPECT_EQ(maker(1)->GetData()->maxCount, 6);
}

}  // namespace

}  // namespace Ostrevan::Ingame::UseMap::Testing
