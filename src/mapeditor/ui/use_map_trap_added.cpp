#include "mapeditor/ui/use_map_trap_added.h"

#include "mapeditor/panel/map_setting_mode.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapTrapAdded::Clear() {
    _addedCount = 0;
    _groundAdded = false;
    _addedTrapId = 0;
}

// Pieces of another kind start a new count: the tutorial waits for so many of one piece.
void UseMapTrapAdded::Add(int addCount, bool isGround, int trapId) {
    const bool otherKind = isGround != _groundAdded || (!isGround && trapId != _addedTrapId);
    if (_addedCount != 0 && otherKind) _addedCount = 0;
    _addedCount += addCount;
    _groundAdded = isGround;
    _addedTrapId = trapId;
}

void UseMapTrapAdded::UpdateView(MapSettingMode* panel) {
    if (!panel || _addedCount == 0) return;
    const int count = std::exchange(_addedCount, 0);
    if (_groundAdded) return panel->GroundAdded(count);
    panel->TrapAdded(_addedTrapId, count);
}

}  // namespace Ostrevan::Ingame::UseMap
