/*
 * Holds which control buttons apply and marks them for rewriting when an answer changes. The mark
 * is joined with the control flag of the shared level-up state, and clearing resets both but
 * leaves that state's pop-up flag for its own reader.
 */
#include "mapeditor/ui/use_map_trap_ctrl_info.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "mapeditor/ui/use_map_trap_level_up_info.h"

namespace Ostrevan::Ingame::UseMap {

UseMapTrapCtrlInfo::UseMapTrapCtrlInfo(const Setting::UseMapUnitData* data, UseMapTrapLevelUpInfo* levelUpInfo)
    : _canRotate(data && data->canRotate), _levelUpInfo(levelUpInfo) {}

bool UseMapTrapCtrlInfo::CanLevelUp() const {
    return _levelUpInfo && _levelUpInfo->CanLevelUp();
}

bool UseMapTrapCtrlInfo::IsBadButtons() const {
    return _badButtons || (_levelUpInfo && _levelUpInfo->IsBadCtrlButton());
}

void UseMapTrapCtrlInfo::ClearBadButtons() {
    _badButtons = false;
    if (_levelUpInfo) _levelUpInfo->ClearBadCtrlButton();
}

void UseMapTrapCtrlInfo::SetRotatedMaker(bool hasRotatedMaker, const Setting::UseMapUnitData* data) {
    // Losing the turned variant does not end turning if the data itself allows it: false with
    // canRotate true still gives true.
    const bool canRotate = hasRotatedMaker || (data && data->canRotate);
    if (_canRotate == canRotate) return;
    _canRotate = canRotate;
    _badButtons = true;
}

void UseMapTrapCtrlInfo::SetChangedMaker(bool hasChangedMaker) {
    if (_canChange == hasChangedMaker) return;
    _canChange = hasChangedMaker;
    _badButtons = true;
}

}  // namespace Ostrevan::Ingame::UseMap
