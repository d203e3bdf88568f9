/*
 * Follows the drag, selection and trap-mode events, and on update picks one subject and writes the
 * whole set of control buttons for its type. An event that changes nothing returns early, so the
 * mark stays clear and the panel is left alone. The subject's own info can also ask for a rewrite,
 * for instance after a level-up change.
 */
#include "mapeditor/ui/use_map_trap_ctrl_mngr.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/ui/use_map_trap_ctrl_info.h"

namespace Ostrevan::Ingame::UseMap {

using UnitType = Setting::UseMapUnitData::UnitType;

void UseMapTrapCtrlMngr::SetWaveBase(IUseMapUnitUI* waveBase) {
    _waveBase = waveBase;
    _badButtons = true;
}

void UseMapTrapCtrlMngr::HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi,
                                          IUseMapUnitMakerUI* unitMakerUi, bool /*onOff*/) {
    switch (changeType) {
        case UseMapUnitChange::SetDraggingUnit:
            if (_hasDraggingUnit == (unitUi != nullptr)) return;
            _hasDraggingUnit = unitUi != nullptr;
            break;
        case UseMapUnitChange::SetPopupUnit:
            if (_popupUnit == unitUi) return;
            _popupUnit = unitUi;
            break;
        case UseMapUnitChange::SetTrapMode:
            if (_trapMode == unitMakerUi) return;
            _trapMode = unitMakerUi;
            break;
        // Both events drop the trap-mode maker whatever their on/off value, since neither mode can
        // run beside trap mode. With no maker stored there is nothing to change.
        case UseMapUnitChange::SetDeleteMode:
        case UseMapUnitChange::SetFloorMode:
            if (!_trapMode) return;
            _trapMode = nullptr;
            break;
        default: return;
    }
    _badButtons = true;
}

void UseMapTrapCtrlMngr::UpdateTrapCtrlButtons(MapSettingMode* panel) {
    if (!panel) return;
    // A unit in hand has no buttons.
    const bool isSelected = !_hasDraggingUnit && _popupUnit;
    // While a unit is dragged the subject is null, so the marked update below hides all the
    // buttons; the drop sets the mark again and brings them back.
    IUseMapUnitMakerUI* subject = _hasDraggingUnit ? nullptr : PanelSubject(_popupUnit, _trapMode, _waveBase);
    UseMapTrapCtrlInfo* info = subject ? subject->GetTrapCtrlInfo() : nullptr;
    const Setting::UseMapUnitData* data = subject ? subject->GetData() : nullptr;

    // A marked update must act even without an info, or the buttons of the previous subject would
    // remain. An unmarked one needs an info that reports a change.
    if (_badButtons) {
        _badButtons = false;
        if (!info) return panel->ShowButtons(false, false, false, false, false);
    } else {
        if (!info || !info->IsBadButtons()) return;
    }
    info->ClearBadButtons();

    switch (data ? data->unitType : UnitType::Start) {
        // A trap that is only the trap-mode choice has no placed unit to turn or change, so it
        // gets just the first button.
        case UnitType::Trap:
            if (isSelected) return panel->ShowButtons(true, info->CanRotate(), info->CanChange(), false, false);
            return panel->ShowButtons(true, false, false, false, false);
        case UnitType::WyvelSelector:
        case UnitType::WaveBase: return panel->ShowButtons(true, true, false, true, true);
        case UnitType::Castle:
        case UnitType::Hero: return panel->ShowButtons(false, true, false, false, false);
        default: return panel->ShowButtons(false, false, false, false, false);
    }
}

}  // namespace Ostrevan::Ingame::UseMap
