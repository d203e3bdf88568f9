/*
 * Stores the selected unit and the drag state as change events arrive, and touches the panel only
 * when UpdatePopup is called, buttons first and position second. The buttons are rewritten only
 * after a mark, while the position is passed on at each call. For a boss-room wall piece the two
 * steps use different units: the wave base for the buttons, the centre piece for the place.
 */
#include "mapeditor/ui/use_map_popup_mngr.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "engine/render/camera.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "mapeditor/ui/use_map_popup_info.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using UnitType = Setting::UseMapUnitData::UnitType;

const Setting::UseMapUnitData* DataOf(IUseMapUnitUI* unit) {
    // The cast yields null for a null unit and for one that does not also implement the maker
    // interface, so callers need just one check.
    const auto* maker = dynamic_cast<IUseMapUnitMakerUI*>(unit);
    return maker ? maker->GetData() : nullptr;
}

}  // namespace

void UseMapPopupMngr::SetWaveBase(IUseMapUnitUI* waveBase) {
    _waveBase = waveBase;
    _badButtons = true;
}

void UseMapPopupMngr::HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi,
                                       IUseMapUnitMakerUI* /*unitMakerUi*/, bool /*onOff*/) {
    if (changeType == UseMapUnitChange::SetPopupUnit) {
        if (_popupUnit == unitUi) return;
        _popupUnit = unitUi;
        _badButtons = true;
    } else if (changeType == UseMapUnitChange::SetDraggingUnit) {
        if (_hasDraggingUnit == (unitUi != nullptr)) return;
        _hasDraggingUnit = unitUi != nullptr;
        _badButtons = true;
    }
}

void UseMapPopupMngr::UpdatePopup(MapSettingMode* panel) {
    UpdatePopupButtons(panel);
    UpdatePopupPos(panel);
}

void UseMapPopupMngr::UpdatePopupButtons(MapSettingMode* panel) {
    if (!panel) return;
    UseMapPopupInfo* info = nullptr;
    const Setting::UseMapUnitData* data = nullptr;
    if (!_hasDraggingUnit && _popupUnit) {
        IUseMapUnitUI* unit = _popupUnit->IsInBossRoomWall() && _waveBase ? _waveBase : _popupUnit;
        info = unit->GetTrapPopupInfo();
        data = DataOf(unit);
    }
    // The manager's own mark means that the subject may have changed, so a missing info has to
    // hide the old pop-up. Without that mark, only a change inside the info itself is worth a
    // rewrite.
    if (_badButtons) {
        _badButtons = false;
        if (!info) return panel->HideTrapPopup();
    } else {
        if (!info || !info->IsBadButtons()) return;
    }
    info->ClearBadButtons();

    const bool canTrapOk = info->IsAttached() || info->IsAttachable();
    const bool canDelete = data && !data->noDestroy;
    // Missing data is treated as Start, which has no case of its own and so ends in the default
    // that hides the pop-up.
    switch (data ? data->unitType : UnitType::Start) {
        case UnitType::WyvelSelector:
        case UnitType::WaveBase: return panel->ShowWaveBasePopup(canTrapOk, canDelete, false);
        case UnitType::Trap:
        case UnitType::Ground:
        case UnitType::DeathFall:
        case UnitType::Castle:
        case UnitType::Hero:
            return panel->ShowTrapPopup(MapSettingMode::TrapPopupButtonCount, canTrapOk, canDelete, false);
        default: return panel->HideTrapPopup();
    }
}

void UseMapPopupMngr::UpdatePopupPos(MapSettingMode* panel) {
    if (!panel || _hasDraggingUnit || !_popupUnit) return;
    IUseMapUnitUI* anchor = _popupUnit->IsInBossRoomWall() && _bossRoomCenterUnit ? _bossRoomCenterUnit : _popupUnit;
    const Setting::UseMapUnitData* data = DataOf(anchor);
    if (!data) return;
    const Node* node = data->popupAnchor ? data->popupAnchor.get() : data->node();
    panel->UpdatePopupPos(Camera::main(), node->Position());
}

}  // namespace Ostrevan::Ingame::UseMap
