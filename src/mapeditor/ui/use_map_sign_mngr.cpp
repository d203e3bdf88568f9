/*
 * Decides whether the floating buttons should be visible and keeps them over their anchors. Change
 * events only store flags; UpdateSignPos combines the flags, moves the buttons while they are
 * wanted, and calls SignsOnOff when the result differs from the last one applied. A newly set unit
 * forces that call even if the result is the same.
 */
#include "mapeditor/ui/use_map_sign_mngr.h"

#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "engine/render/camera.h"
#include "mapeditor/panel/map_setting_mode.h"

namespace Ostrevan::Ingame::UseMap {

UseMapSignMngr::UseMapSignMngr(const Setting::UseMapSettingData* settingData, MapSettingMode* panel)
    : _startSignAnchor(GetSignAnchor(settingData ? settingData->startPoint.get() : nullptr)) {
    // Both units are still null here, but switching off skips that test, so all three buttons
    // start hidden, matching the initial false of _signsOnOff.
    SignsOnOff(false, panel);
}

Node* UseMapSignMngr::GetSignAnchor(const Setting::UseMapUnitData* entry) {
    if (!entry) return nullptr;
    return entry->signAnchor ? entry->signAnchor.get() : entry->node();
}

void UseMapSignMngr::SetWyvelSelector(IUseMapUnitUI* wyvelSelector) {
    _wyvelSelector = wyvelSelector;
    // SignsOnOff passes over a button whose unit is missing. If the signs are already on when the
    // unit arrives, only this mark makes the next update show its button.
    _badOnOff = true;
}

void UseMapSignMngr::SetWaveBase(IUseMapUnitUI* waveBase) {
    _waveBase = waveBase;
    _badOnOff = true;
}

void UseMapSignMngr::HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI* unitUi,
                                      IUseMapUnitMakerUI* unitMakerUi, bool onOff) {
    // No mark is set for these changes, because UpdateSignPos works out the wanted state anew on
    // each call and compares it.
    switch (changeType) {
        case UseMapUnitChange::SetDraggingUnit: _hasDraggingUnit = unitUi != nullptr; break;
        case UseMapUnitChange::SetPopupUnit: _hasPopupUnit = unitUi != nullptr; break;
        case UseMapUnitChange::SetTrapMode: _isTrapMode = unitMakerUi != nullptr; break;
        case UseMapUnitChange::SetDeleteMode: _isDeleteMode = onOff; break;
        case UseMapUnitChange::SetFloorMode: _isFloorMode = onOff; break;
        default: break;
    }
}

// Switching on never shows the button of a unit that is missing or has nowhere to stand; such a button keeps its
// state, which is off since the signs were switched off first.
void UseMapSignMngr::SignsOnOff(bool onOff, MapSettingMode* panel) {
    if (!panel) return;
    panel->SetThemeButtonOnOff(onOff);
    if (!onOff || (_wyvelSelector && _wyvelSelector->GetSignAnchor())) panel->SetWyvelButtonOnOff(onOff);
    if (!onOff || (_waveBase && _waveBase->GetSignAnchor())) panel->SetWaveBaseButtonOnOff(onOff);
}

void UseMapSignMngr::UpdateSignPos(MapSettingMode* panel) {
    if (!panel) return;
    const bool wanted = !_hasDraggingUnit && !_hasPopupUnit && !_isTrapMode && !_isDeleteMode && !_isFloorMode;
    // Positions are written before the switch below, so a button that comes on has already been
    // moved to its anchor.
    if (wanted) {
        if (const Camera* camera = Camera::main()) {
            if (_startSignAnchor) panel->UpdateThemeButtonPos(camera, _startSignAnchor->Position());
            if (const Node* anchor = _wyvelSelector ? _wyvelSelector->GetSignAnchor() : nullptr) {
                panel->UpdateWyvelButtonPos(camera, anchor->Position());
            }
            if (const Node* anchor = _waveBase ? _waveBase->GetSignAnchor() : nullptr) {
                panel->UpdateWaveBaseButtonPos(camera, anchor->Position());
            }
        }
    }
    // When a drag starts, wanted turns false while _signsOnOff is still true, so the signs go off
    // once; the next call finds both false and returns here.
    if (!_badOnOff && wanted == _signsOnOff) return;
    _badOnOff = false;
    _signsOnOff = wanted;
    SignsOnOff(wanted, panel);
}

}  // namespace Ostrevan::Ingame::UseMap
