/*
 * Marks both readers at once, but only when the value differs from the stored one.
 */
#include "mapeditor/ui/use_map_trap_level_up_info.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapTrapLevelUpInfo::SetHasNextLevel(bool onOff) {
    if (_canLevelUp == onOff) return;
    _canLevelUp = onOff;
    _badCtrlButton = _badPopupButton = true;
}

}  // namespace Ostrevan::Ingame::UseMap
