/*
 * Gives a unit its footprint on the map and takes it back. TrapMngr::Make gets a range from the
 * model handler and binds it to the unit through a pooled trap, which changes the tiles and
 * answers range questions until Destroy undoes all of this and returns it to the pool.
 */
#include "battle/model/units/trap.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/tilemap/tile_requests.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void Trap::SetUnit(Unit* unit, TrapRange* range, bool changeGroundToWall) {
    _owner = unit;
    _range = range;
    _changeGroundToWall = changeGroundToWall;
    unit->SetTrap(this);
    ChangeTilesUnderTrap(true);
}

// The flag is read at each call because it can change during a life: Unit::SetKnowEnemies clears
// it on a unit with Inborn_CanTargetAfterAd once that unit knows its enemies.
const TrapRange* Trap::GetHitRange() const {
    return _owner && _owner->IsFlagOn(UnitFlag::Inborn_AvoidDealer) ? nullptr : _range;
}

// The edges count as inside: a footprint from 2 to 6 and a radius of 1 accept x from 3 to 5. A
// body wider than the footprint fits nowhere.
bool Trap::DoesCoverUnitPosX(float x, float bodyRadius) const {
    return _range && _range->posMin_x + bodyRadius <= x && x <= _range->posMax_x - bodyRadius;
}

bool Trap::DoesCoverUnitPosZ(float z, float bodyRadius) const {
    return _range && _range->posMin_z + bodyRadius <= z && z <= _range->posMax_z - bodyRadius;
}

void Trap::Destroy() {
    // Comes first because it needs the owner for the position and world mask; with the owner
    // already cleared, it would return early and leave the block closed.
    ChangeTilesUnderTrap(false);
    if (TrapRange* range = std::exchange(_range, nullptr)) {
        ModelHandler::instance()->RemoveTrap(_owner ? _owner->GetWorldMask() : Setting::MapData::DefaultWorldMask,
                                             range);
    }
    if (Unit* owner = std::exchange(_owner, nullptr)) owner->SetTrap(nullptr);
    ReturnToPool();
}

// The block is opened by a later request and not by withdrawing the first, which saves measuring the map again.
void Trap::ChangeTilesUnderTrap(bool onOff) {
    if (!_owner) return;
    const Vec3 pos = _owner->GetPhy()->GetRootPos();
    if (_changeGroundToWall) {
        IModelHandler* model = ModelHandler::instance();
        const int worldMask = _owner->GetWorldMask();
        int block_x, block_z;
        model->GetBlockIdForPos(worldMask, pos, block_x, block_z);
        // Both flags are false when the trap is placed, which closes the block, and true when it
        // goes, which opens it.
        ChangeTiles(worldMask, GetTilesOfBlock(worldMask, block_x, block_z), !onOff, !onOff, false, this);
    }

    View::IViewHandler* view = View::ViewHandler::instance();
    if (view && !_owner->GetView()->GetUnitViewData()->dontChangeGroundBlock) view->SetTrapInBlock(pos, onOff);
}

void TrapMngr::Make(Unit* unit, bool changeGroundToWall) {
    if (!unit) return;
    const UnitPhy* phy = unit->GetPhy();
    const Setting::UnitData* data = unit->GetUnitData();
    TrapRange* range = ModelHandler::instance()->AddTrap(
        unit->GetWorldMask(), phy->GetRootPos(), phy->GetRootForwardXZNorm(), data->bodyRadius, data->bodyLength,
        !unit->IsFlagOn(UnitFlag::Inborn_AvoidDealer));
    // If the handler gives no range, no trap is taken from the pool and the unit's trap pointer
    // stays as it was.
    if (range) Trap::Make(_pool)->SetUnit(unit, range, changeGroundToWall);
}

}  // namespace Ostrevan::Ingame::Model
