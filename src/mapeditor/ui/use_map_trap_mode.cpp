/*
 * Runs the switching between the board's edit modes and answers which placed units a tap may
 * select. Each switch ends the other modes, stores its own state, redraws the panel through
 * ShowTrapModeButton and then reports to the UI manager, so listeners hear of a change when the
 * panel already shows it. The selection checks read the same state and judge a unit by its palette
 * counter, except for boss-room and preset pieces.
 */
#include "mapeditor/ui/use_map_trap_mode.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/ui/use_map_ui_mngr.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_counter.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_maker_mngr.h"
#include "mapeditor/units/use_map_unit_mngr.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Maker = UseMapUnitMaker;

constexpr int kBossRoomTypes = Maker::Type_WaveBase | Maker::Type_WyvelSelector;
constexpr int kPresetTypes = Maker::Type_Castle | Maker::Type_Hero;

UseMapUnitCounter* CounterOf(const UseMapUnit* unit) {
    const Maker* maker = unit ? unit->GetMaker() : nullptr;
    return maker ? maker->GetCounter() : nullptr;
}

}  // namespace

UseMapTrapMode::UseMapTrapMode(UseMapUnitMngr* unitMngr, UseMapUiMngr* uiMngr)
    : _unitMngr(unitMngr), _mapSettingMode(uiMngr ? uiMngr->GetMapSettingMode() : nullptr), _uiMngr(uiMngr) {}

void UseMapTrapMode::SwitchTrapMode(UseMapUnitMaker* maker) {
    // Both calls return at once when their mode is off, so listeners get an end event only for a
    // mode that was on. A maker replaced by another gets no end event of its own; the single
    // report below carries the new maker.
    OffDeleteMode();
    OffFloorMode();
    // Pressing the active entry again ends trap mode, as does an entry that cannot be placed from the palette.
    if (maker == _modeMaker || (maker && (!maker->GetData() || maker->GetData()->noButton))) maker = nullptr;
    _modeMaker = maker;
    ShowTrapModeButton();
    if (_uiMngr) _uiMngr->SetTrapModeChanged(maker);
}

void UseMapTrapMode::SwitchDeleteMode() {
    OffTrapMode();
    OffFloorMode();
    // A toggle: the first press turns the mode on, a second press turns it off, and both are
    // reported.
    _deleteMode = !_deleteMode;
    ShowTrapModeButton();
    if (_uiMngr) _uiMngr->SetDeleteModeChanged(_deleteMode);
}

void UseMapTrapMode::SwitchFloorMode(FloorModeType modeType, FloorSlopeDirType dirType, FloorUpDownType upDownType) {
    OffTrapMode();
    OffDeleteMode();
    // Only an exact repeat of all three values ends the mode. A press with the same mode type but
    // another slope direction keeps floor mode on and takes over the new direction.
    if (modeType == _floorModeType && dirType == _floorSlopeDirType && upDownType == _floorUpDownType) {
        // The direction and up-down values stay stored, which is harmless because IsFloorMode
        // looks at the mode type alone.
        _floorModeType = FloorModeType::None;
    } else {
        _floorModeType = modeType;
        _floorSlopeDirType = dirType;
        _floorUpDownType = upDownType;
    }
    ShowTrapModeButton();
    if (_uiMngr) _uiMngr->SetFloorModeChange(IsFloorMode());
}

void UseMapTrapMode::OffTrapMode() {
    if (!_modeMaker) return;
    _modeMaker = nullptr;
    if (_uiMngr) _uiMngr->SetTrapModeChanged(nullptr);
}

void UseMapTrapMode::OffDeleteMode() {
    if (!_deleteMode) return;
    _deleteMode = false;
    if (_uiMngr) _uiMngr->SetDeleteModeChanged(false);
}

void UseMapTrapMode::OffFloorMode() {
    if (!IsFloorMode()) return;
    _floorModeType = FloorModeType::None;
    if (_uiMngr) _uiMngr->SetFloorModeChange(false);
}

void UseMapTrapMode::ShowTrapModeButton() {
    MapSettingMode* panel = _mapSettingMode.get();
    if (!panel) return;
    if (_deleteMode) return panel->SetDeleteMode();
    if (IsFloorMode()) return panel->SetFloorMode(_floorModeType, _floorSlopeDirType, _floorUpDownType);
    const UseMapUnitCounter* counter = _modeMaker ? _modeMaker->GetCounter() : nullptr;
    // A maker without a counter or a button has nothing to highlight, so the panel is cleared
    // although trap mode itself stays on.
    if (TrapButton* button = counter ? counter->GetButton() : nullptr) return panel->SetTrapMode(button);
    panel->ClearTrapMode();
}

void UseMapTrapMode::UpdateTrapModeButton() {
    if (_modeMaker) ShowTrapModeButton();
}

bool UseMapTrapMode::IsBossRoomOffInTutorial() const {
    const MapSettingMode* panel = _mapSettingMode.get();
    return panel && panel->IsBossRoomOffInTutorial();
}

bool UseMapTrapMode::IsButtonEnabled(const UseMapUnit* unit) const {
    if (!unit) return false;
    // Boss-room pieces and presets are settled before the counter is looked up, so their answer
    // does not depend on having one.
    if (unit->IsInBossRoomWall() || unit->IsUnitType(kBossRoomTypes)) return !IsBossRoomOffInTutorial();
    if (unit->IsUnitType(kPresetTypes)) return true;
    const UseMapUnitCounter* counter = CounterOf(unit);
    return counter && !counter->IsButtonDisabled();
}

bool UseMapTrapMode::CanSelectUnit(const UseMapUnit* unit) const {
    if (!unit || _deleteMode || IsFloorMode()) return false;
    if (unit->IsInBossRoomWall()) return !_modeMaker && IsButtonEnabled(unit);
    if (!_modeMaker) return IsButtonEnabled(unit);
    // In trap mode a unit is selectable only if it shares the active maker's counter. Counters are
    // compared rather than makers, so variants under one palette entry match; a unit without a
    // counter is refused.
    const UseMapUnitCounter* counter = CounterOf(unit);
    return counter && counter == _modeMaker->GetCounter();
}

bool UseMapTrapMode::TryChangeTrapMode(const UseMapUnit* unit) {
    if (!unit || !_modeMaker || !IsButtonEnabled(unit)) return false;
    if (unit->IsInBossRoomWall() || unit->IsUnitType(kBossRoomTypes | kPresetTypes)) {
        // These pieces are not taken up as the new trap-mode choice: tapping one ends the mode,
        // and true tells the caller that the mode was changed.
        SwitchTrapMode(nullptr);
        return true;
    }
    if (!unit->IsUnitType(Maker::Type_Trap | Maker::Type_DeathFall)) return false;
    const UseMapUnitCounter* counter = CounterOf(unit);
    int btnId = -1;
    if (!counter || !counter->TryGetBtnId(btnId)) return false;
    const UseMapUnitMakerMngr* makerMngr = _unitMngr ? _unitMngr->GetUnitMakerMngr() : nullptr;
    // The unit's button id leads to the maker that its palette button stands for, which may differ
    // from the unit's own. If that maker is null or already active, SwitchTrapMode ends trap mode,
    // and the result is still true.
    SwitchTrapMode(makerMngr ? makerMngr->GetBtnUnitMaker(btnId) : nullptr);
    return true;
}

}  // namespace Ostrevan::Ingame::UseMap
