/*
 * Keeps the pop-up's two placement flags and a mark that its reader polls with IsBadButtons and
 * resets with ClearBadButtons. The answer joins this mark with the one in the shared level-up
 * state, so clearing must reach both or the buttons would stay bad.
 */
#include "mapeditor/ui/use_map_popup_info.h"

#include "mapeditor/ui/use_map_trap_level_up_info.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapPopupInfo::Set(UseMapTrapLevelUpInfo* levelUpInfo) {
    _isAttached = false;
    _isAttachable = false;
    _badButtons = true;
    _levelUpInfo = levelUpInfo;
}

bool UseMapPopupInfo::IsBadButtons() const {
    return _badButtons || (_levelUpInfo && _levelUpInfo->IsBadPopupButton());
}

void UseMapPopupInfo::ClearBadButtons() {
    _badButtons = false;
    if (_levelUpInfo) _levelUpInfo->ClearBadPopupButton();
}

bool UseMapPopupInfo::CanLevelUp() const {
    return _levelUpInfo && _levelUpInfo->CanLevelUp();
}

void UseMapPopupInfo::SetAttached(bool onOff) {
    // An unchanged value leaves the mark alone, so calling this repeatedly costs no rewrite.
    if (_isAttached == onOff) return;
    _isAttached = onOff;
    _badButtons = true;
}

void UseMapPopupInfo::SetAttachable(bool onOff) {
    if (_isAttachable == onOff) return;
    _isAttachable = onOff;
    _badButtons = true;
}

}  // namespace Ostrevan::Ingame::UseMap
