/*
 * Checks the map editor's switch between trap, delete and floor mode, and what a tap may select in
 * each. The mode object tells the UI manager about each switch, and the manager passes it on to
 * the log, which stands where the board's block effects would. Tests therefore check both the
 * mode's own answers and the exact order of the changes sent. Entries and units are real objects
 * owned by the fixture, and no panel is needed.
 */
#include "mapeditor/ui/use_map_trap_mode.h"

#include <memory>

#include "battle/setup/records/use_map_unit_data.h"
#include "mapeditor/board/use_map_block_fx.h"
#include "mapeditor/ui/use_map_ui_mngr.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_counter.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using testing::ElementsAre;
using Change = UseMapUnitChange;
using UnitType = Setting::UseMapUnitData::UnitType;

// Hears what the UI manager passes on, in order, as the board's views do.
struct ChangeLog : UseMapBlockFx {
    // Keeps the kind of change, the entry and the on or off flag. The unit argument is left out,
    // as mode switches are about entries and not placed units.
    void HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI*, IUseMapUnitMakerUI* maker, bool onOff) override {
        seen.push_back({changeType, maker, onOff});
    }
    // Left empty so that a view update adds nothing to the log.
    void UpdateView() override {}
    struct Seen {
        Change change;
        IUseMapUnitMakerUI* maker;
        bool onOff;
        // Lets ElementsAre compare whole records, with entries compared by address, so a test can
        // tell two entries with the same data apart.
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
};

// Two palette entries and one that never gets a button, without a panel.
class TrapModeTest : public Testing::WorldTest {
protected:
    // The log has to be connected before the first switch, or that change would be missing from
    // the list.
    TrapModeTest() { ui.SetBlockFx(&log); }

    // Makes the entry's data, a counter over it and the maker that uses both, in that order. The
    // vectors hold unique pointers, so the raw pointers handed out stay valid when later calls
    // make the vectors grow.
    UseMapUnitMaker* Entry(bool noButton = false, UnitType type = UnitType::Trap) {
        auto* data = Node::Create("Entry")->AddComponent<Setting::UseMapUnitData>();
        data->noButton = noButton;
        data->unitType = type;
        counters.push_back(std::make_unique<UseMapUnitCounter>(data, nullptr, nullptr));
        makers.push_back(std::make_unique<UseMapUnitMaker>(data, counters.back().get(), 0));
        return makers.back().get();
    }

    // Makes a unit that belongs to the given maker; this link is what decides whether it can be
    // selected in trap mode.
    UseMapUnit* Unit(UseMapUnitMaker* maker) {
        units.push_back(std::make_unique<UseMapUnit>());
        units.back()->Set(maker, {}, Quat(1, 0, 0, 0), 0, 0, nullptr);
        return units.back().get();
    }

    std::vector<std::unique_ptr<UseMapUnitCounter>> counters;
    std::vector<std::unique_ptr<UseMapUnit>> units;
    std::vector<std::unique_ptr<UseMapUnitMaker>> makers;
    // The log, the manager and the mode are declared in the order they depend on each other.
    // Destruction runs backwards, so the mode goes before the manager it points to, and the
    // manager before the log.
    ChangeLog log;
    UseMapUiMngr ui{nullptr};
    UseMapTrapMode mode{nullptr, &ui};
};

TEST_F(TrapModeTest, PressingTheActiveEntryAgainEndsTrapModeAndAnotherSwitchesDirectly) {
    UseMapUnitMaker* first = Entry();
    UseMapUnitMaker* second = Entry();
    mode.SwitchTrapMode(first);
    // Going from one entry to another sends a single "on" with the new entry and no "off" for the
    // old one, so a listener must treat a second "on" as a replacement.
    mode.SwitchTrapMode(second);
    EXPECT_EQ(mode.GetModeMaker(), second);
    // The same entry again works as a toggle: the mode ends, and the "off" carries no entry.
    mode.SwitchTrapMode(second);
    EXPECT_EQ(mode.GetModeMaker(), nullptr);
    EXPECT_FALSE(mode.IsInTrapOrDeleteMode());
    EXPECT_THAT(log.seen, ElementsAre(ChangeLog::Seen{Change::SetTrapMode, first, true},
                                      ChangeLog::Seen{Change::SetTrapMode, second, true},
                                      ChangeLog::Seen{Change::SetTrapMode, nullptr, false}));
}

TEST_F(TrapModeTest, AnotherModeReportsTheEndOfTheLastOneFirst) {
    mode.SwitchTrapMode(Entry());
    log.seen.clear();
    // Between different modes the old one is closed first. A listener that saw the new mode's "on"
    // first would have it undone by the late "off".
    mode.SwitchDeleteMode();
    EXPECT_TRUE(mode.IsDeleteMode());
    EXPECT_EQ(mode.GetModeMaker(), nullptr);
    EXPECT_THAT(log.seen, ElementsAre(ChangeLog::Seen{Change::SetTrapMode, nullptr, false},
                                      ChangeLog::Seen{Change::SetDeleteMode, nullptr, true}));

    log.seen.clear();
    // The same rule holds when leaving delete mode, so it isn't special to trap mode.
    mode.SwitchFloorMode(FloorModeType::Floor, FloorSlopeDirType::None, FloorUpDownType::Up);
    EXPECT_FALSE(mode.IsDeleteMode());
    EXPECT_THAT(log.seen, ElementsAre(ChangeLog::Seen{Change::SetDeleteMode, nullptr, false},
                                      ChangeLog::Seen{Change::SetFloorMode, nullptr, true}));
}

TEST_F(TrapModeTest, TheSameFloorButtonTwiceEndsFloorModeAndAnotherDirectionSwitches) {
    mode.SwitchFloorMode(FloorModeType::SlopeDir, FloorSlopeDirType::East, FloorUpDownType::Up);
    // East to West stays within floor mode, so there is just another "on", as with two trap
    // entries.
    mode.SwitchFloorMode(FloorModeType::SlopeDir, FloorSlopeDirType::West, FloorUpDownType::Up);
    EXPECT_TRUE(mode.IsFloorMode());
    EXPECT_EQ(mode.GetFloorSlopeDirType(), FloorSlopeDirType::West);
    // Kind and direction are both the same this time, so the mode ends. Only the mode is reset;
    // the last direction can still be read.
    mode.SwitchFloorMode(FloorModeType::SlopeDir, FloorSlopeDirType::West, FloorUpDownType::Up);
    EXPECT_FALSE(mode.IsFloorMode());
    EXPECT_EQ(mode.GetFloorSlopeDirType(), FloorSlopeDirType::West) << "The direction is kept";
    EXPECT_THAT(log.seen, ElementsAre(ChangeLog::Seen{Change::SetFloorMode, nullptr, true},
                                      ChangeLog::Seen{Change::SetFloorMode, nullptr, true},
                                      ChangeLog::Seen{Change::SetFloorMode, nullptr, false}));
}

TEST_F(TrapModeTest, AnEntryWithoutAButtonNeverBecomesTheModesEntry) {
    // The entry is refused and the call acts like a switch to no entry: an "off" is sent although
    // no trap mode was running.
    mode.SwitchTrapMode(Entry(true));
    EXPECT_EQ(mode.GetModeMaker(), nullptr);
    EXPECT_THAT(log.seen, ElementsAre(ChangeLog::Seen{Change::SetTrapMode, nullptr, false}));
    // A tap that hits no unit reaches these methods as null and must give false.
    EXPECT_FALSE(mode.CanSelectUnit(nullptr));
    EXPECT_FALSE(mode.TryChangeTrapMode(nullptr));
}

TEST_F(TrapModeTest, InTrapModeATapSelectsOnlyTheActiveEntrysUnitsAndTheWaveBaseEndsTheMode) {
    UseMapUnitMaker* barricade = Entry();
    // Each unit gets its own entry, none of them the active one, so the ground and the wall can't
    // be selected for that reason alone.
    UseMapUnit* ground = Unit(Entry(false, UnitType::Ground));
    UseMapUnit* waveBase = Unit(Entry(false, UnitType::WaveBase));
    UseMapUnit* wall = Unit(Entry(false, UnitType::Ground));
    wall->SetInBossRoomWall(true);
    mode.SwitchTrapMode(barricade);

    // A new unit of the active entry can be selected, which shows that the link to the entry
    // counts and not the type.
    EXPECT_TRUE(mode.CanSelectUnit(Unit(barricade)));
    EXPECT_FALSE(mode.CanSelectUnit(ground));
    EXPECT_FALSE(mode.CanSelectUnit(wall)) << "Never a boss-room piece in trap mode";

    EXPECT_FALSE(mode.TryChangeTrapMode(ground));
    EXPECT_EQ(mode.GetModeMaker(), barricade) << "A tap on ground keeps the mode";
    // The result tells whether the tap ended trap mode: false for ground, true for the wave base.
    // Once the mode is over the wave base can be selected like any unit.
    EXPECT_TRUE(mode.TryChangeTrapMode(waveBase));
    EXPECT_EQ(mode.GetModeMaker(), nullptr);
    EXPECT_TRUE(mode.CanSelectUnit(waveBase));

    // The wave base was selectable a moment ago, so the refusal comes from delete mode itself.
    mode.SwitchDeleteMode();
    EXPECT_FALSE(mode.CanSelectUnit(waveBase)) << "Delete mode selects nothing";
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
