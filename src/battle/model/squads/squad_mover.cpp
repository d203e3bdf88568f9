/*
 * Resets the pivot's path state and fetches member 0 from the list at each request, so a change of
 * pivot takes effect without any notice.
 */
#include "battle/model/squads/squad_mover.h"

#include "battle/model/squads/squad_member_list.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void SquadMover::Clear() {
    ClearTileTurnPos();
    ClearTileZoneInfo();
    _dstBlockInitd = false;
    _noPath = false;
}

Unit* SquadMover::GetUnit() const {
    return _members.GetPivotMember();
}

IMoverInTileMap* SquadMover::GetUnitMover() const {
    const Unit* unit = GetUnit();
    return unit ? unit->GetMoverInTileMap() : nullptr;
}

}  // namespace Ostrevan::Ingame::Model
