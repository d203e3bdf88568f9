/*
 * Reserves trap blasts centred on a team's leader and applies them later in one go. Reserving
 * fixes the position, and applying turns it into a block, rolls for the nine blocks around it and
 * kills enemy traps and barricades whose tiles overlap a winning block. The nodes travel from the
 * pool to the list and back, and are cleared before they return.
 */
#include "battle/model/combat/destroy_trap_mngr.h"

#include <array>
#include <span>

#include "battle/model/common/model_handler.h"
#include "battle/model/tilemap/tile_ranges.h"
#include "battle/model/units/i_barricade.h"
#include "battle/model/units/team.h"
#include "battle/model/units/trap.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/common/view_handler.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

namespace {

// A barricade's range is preferred to a trap's. Null means the unit is neither, and the caller
// then spares it.
const IntRange* GetFootprint(const Unit& unit) {
    if (IBarricade* barricade = unit.GetBarricade()) return barricade->GetBarricadeRange();
    return unit.GetTrap() ? unit.GetTrap()->GetTrapRange() : nullptr;
}

// Teams of the maker's alliance are skipped whole, his own included. A footprint touched by
// several blasts still leads to one StartDie, because the search ends at the first overlap.
void KillEnemyTraps(const UnitId& makerId, std::span<const IntRange> blasts) {
    IModelHandler& model = *ModelHandler::instance();
    for (Team* team : LastToFirst(model.GetTeams())) {
        if (team->GetAllianceId() == makerId.allianceId) continue;
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            if (unit->IsFlagOn(UnitFlag::State_Die) || unit->GetUnitData()->avoidTrapDestroyer) continue;
            const IntRange* footprint = GetFootprint(*unit);
            if (footprint &&
                std::ranges::any_of(blasts, [&](const IntRange& blast) { return footprint->DoesOverlap(blast); })) {
                model.StartDie(unit, makerId.teamId, false, false, false, false);
            }
        }
    }
}

}  // namespace

// Keeps the id and not the unit: Apply takes team, alliance and world from the id alone.
void DestroyTrap::Set(Unit& unit, const Setting::DestroyTrapParam* destroyTrapParam, const Vec3& pos) {
    _makerId = unit.GetId();
    _destroyTrapParam = destroyTrapParam;
    _pos = pos;
}

void DestroyTrap::Apply() {
    if (!_makerId || !_destroyTrapParam) return;
    IModelHandler& model = *ModelHandler::instance();
    const int worldMask = _makerId->worldMask;
    int centerX = 0;
    int centerZ = 0;
    model.GetBlockIdForPos(worldMask, _pos, centerX, centerZ);

    // Filled from the front by winning blocks only. With four wins, the first four entries are
    // handed on and the other five are never read.
    std::array<IntRange, 9> blasts;
    size_t blastCount = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            // The effect plays whether or not the block wins its roll. It points away from the
            // centre, so dx = -1, dz = 0 gives (-1, 0, 0). The centre block has no such direction
            // and takes kForward, as a zero vector cannot be normalized.
            ShowBlast(centerX + dx, centerZ + dz, dx || dz ? Normalized(Vec3(dx, 0, dz)) : kForward);
            // A roll equal to the chance still wins: with a chance of 0.3, 0.3 hits and 0.31
            // misses.
            if (Random::Value() > _destroyTrapParam->chance) continue;
            IntRange& tiles = blasts[blastCount++];
            model.GetBlockTileIds(worldMask, centerX + dx, centerZ + dz, tiles.min_x, tiles.max_x, tiles.min_z,
                                  tiles.max_z);
        }
    }
    KillEnemyTraps(*_makerId, std::span(blasts).first(blastCount));
}

void DestroyTrap::ShowBlast(int blockX, int blockZ, const Vec3& dir) const {
    IModelHandler& model = *ModelHandler::instance();
    View::IViewHandler* view = View::ViewHandler::instance();
    const int worldMask = _makerId->worldMask;
    if (!view || _destroyTrapParam->fxParams.empty()) return;
    // Blocks beyond the map's edge show nothing. Around block (0, 0), five of the nine are dropped
    // here.
    if (blockX < 0 || blockX >= model.GetBlockCountX(worldMask) || blockZ < 0 ||
        blockZ >= model.GetBlockCountZ(worldMask))
        return;
    view->StartFx(_makerId->ingameId, _destroyTrapParam->fxParams, model.GetBlockCenterPos(worldMask, blockX, blockZ),
                  dir);
}

// _pos can stay, since Apply returns at once without an id and Set writes all three fields.
void DestroyTrap::Clear() {
    _makerId = nullptr;
    _destroyTrapParam = nullptr;
}

void DestroyTrapMngr::ResvDestroyTrapsAroundLeader(Unit* unit, int paramElem) {
    const Team* team = unit ? ModelHandler::instance()->GetTeam(unit->GetTeamId()) : nullptr;
    const Unit* leader = team ? team->GetLeaderOrBoss() : nullptr;
    if (!leader || leader->IsFlagOn(UnitFlag::State_Die)) return;
    const Setting::DestroyTrapParam* param = unit->GetModelEventParam()->GetDestroyTrapParam(paramElem);
    if (!param) return;

    DestroyTrap* destroyTrap = _pool.MakeItem();
    // The position is copied now, so the blast stays where the leader stood even if he moves
    // before Apply.
    destroyTrap->Set(*unit, param, leader->GetPhy()->GetRootPos());
    _list.Add(destroyTrap);
}

void DestroyTrapMngr::Apply() {
    // The list is emptied first, and the nodes go back to the pool as one chain after the loop,
    // because the loop still needs their nextNode links.
    DestroyTrap* chain = _list.PopAll();
    for (DestroyTrap* destroyTrap = chain; destroyTrap; destroyTrap = destroyTrap->nextNode) {
        destroyTrap->Apply();
        destroyTrap->Clear();
    }
    _pool.Add(chain);
}

// Reserved blasts are dropped here without being applied.
void DestroyTrapMngr::ResetMngr() {
    for (DestroyTrap* destroyTrap : _list) destroyTrap->Clear();
    _pool.Add(_list.PopAll());
}

}  // namespace Ostrevan::Ingame::Model
