#pragma once

#include <utility>

#include "mapeditor/ui/use_map_unit_change.h"

namespace Ostrevan::Ingame::UseMap {

// What of the board's overlays an editor change leaves stale. The four overlays read one table, so that the marks,
// the ranges, the warnings and the tutorial's pointer never disagree about which changes they redraw for.
enum BoardOverlayStale : int {
    Stale_BlockFx = 1,            // the cell marks of the unit in hand or of the mode
    Stale_RangeSelectedUnit = 2,  // the no-more-trap range of the selected unit
    Stale_WarningSelectedUnit = 4,
    Stale_Warning = 8,   // the warning marks on the units that break a range
    Stale_Pointer = 16,  // the tutorial's pointer at the next free cell
};

constexpr int StaleOverlays(UseMapUnitChange change) {
    switch (change) {
        case UseMapUnitChange::SetDraggingUnit:
        case UseMapUnitChange::SetPopupUnit:
            return Stale_BlockFx | Stale_RangeSelectedUnit | Stale_WarningSelectedUnit | Stale_Pointer;
        case UseMapUnitChange::SetTrapMode:
        case UseMapUnitChange::SetDeleteMode:
        case UseMapUnitChange::SetFloorMode:
        case UseMapUnitChange::DestroyUnit: return Stale_BlockFx | Stale_WarningSelectedUnit | Stale_Pointer;
        case UseMapUnitChange::AttachUnit:
            return Stale_BlockFx | Stale_WarningSelectedUnit | Stale_Warning | Stale_Pointer;
        case UseMapUnitChange::DetachUnit: return Stale_WarningSelectedUnit | Stale_Warning;
        case UseMapUnitChange::MoveUnit: return Stale_RangeSelectedUnit | Stale_WarningSelectedUnit;
        case UseMapUnitChange::RotateUnit:
        case UseMapUnitChange::ChangeUnit: return Stale_BlockFx | Stale_RangeSelectedUnit | Stale_WarningSelectedUnit;
        case UseMapUnitChange::None: return 0;
    }
    return 0;
}

// A stale flag's reading: whether it was set, leaving it clear.
inline bool PopStale(bool& flag) {
    return std::exchange(flag, false);
}

}  // namespace Ostrevan::Ingame::UseMap
