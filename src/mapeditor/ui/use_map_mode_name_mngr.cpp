/*
 * Tracks what the editor is working on and writes its name to the panel only when needed. Unit
 * changes update the stored pointers and modes and set _badModeName; UpdateModeName later clears
 * that flag and writes the text. Trap, delete and floor mode exclude one another.
 */
#include "mapeditor/ui/use_map_mode_name_mngr.h"

#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/ui/use_map_trap_name.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapModeNameMngr::SetWaveBase(IUseMapUnitUI* waveBase) {
    _waveBase = waveBase;
    _badModeName = true;
}

void UseMapModeNameMngr::HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi,
                                          IUseMapUnitMakerUI* unitMakerUi, bool onOff) {
    switch (changeType) {
        case UseMapUnitChange::SetDraggingUnit:
            // An unchanged value returns before the flag is set, so the text is not rebuilt.
            if (_draggingUnit == unitUi) return;
            _draggingUnit = unitUi;
            break;
        case UseMapUnitChange::SetPopupUnit:
            if (_popupUnit == unitUi) return;
            _popupUnit = unitUi;
            break;
        case UseMapUnitChange::SetTrapMode:
            if (!_deleteMode && !_floorMode && _trapMode == unitMakerUi) return;
            _deleteMode = _floorMode = false;
            _trapMode = unitMakerUi;
            break;
        case UseMapUnitChange::SetDeleteMode:
        case UseMapUnitChange::SetFloorMode: {
            const bool isDelete = changeType == UseMapUnitChange::SetDeleteMode;
            if (onOff) {
                if (isDelete ? _deleteMode : _floorMode) return;
                _trapMode = nullptr;
                _deleteMode = isDelete;
                _floorMode = !isDelete;
                break;
            }
            // Switching either mode off ends all three modes, and does nothing if none was on.
            if (!_deleteMode && !_floorMode && !_trapMode) return;
            _trapMode = nullptr;
            _deleteMode = _floorMode = false;
            break;
        }
        default: return;
    }
    _badModeName = true;
}

void UseMapModeNameMngr::UpdateModeName(MapSettingMode* panel) {
    if (!panel) return;
    // A dragged unit takes precedence over the one with the popup.
    IUseMapUnitMakerUI* subject = PanelSubject(_draggingUnit ? _draggingUnit : _popupUnit, _trapMode, _waveBase);
    UseMapTrapName* name = subject ? subject->GetTrapName() : nullptr;
    const Setting::UseMapUnitData* data = subject ? subject->GetData() : nullptr;
    // The name can also go stale by itself, with no change reported here, so its own flag is asked
    // too.
    if (!_badModeName && !(name && name->IsBadText())) return;
    _badModeName = false;
    if (_deleteMode) return panel->ShowDeleteModeText(panel->deleteModeText);
    // Floor mode, or having nothing to name, clears the label.
    if (!name || _floorMode) return panel->ShowDeleteModeText(std::string());
    panel->ShowDeleteModeText(name->GetText(data, panel));
}

}  // namespace Ostrevan::Ingame::UseMap
