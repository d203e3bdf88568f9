/*
 * Raises a rectangle of tiles around the caster or its target position and later gives them back,
 * driven by a countdown through phases. Set places the start objects, CountTimer ends each phase
 * whose time is up, and Apply and Release change and restore the tiles. The end objects and the
 * tile changes run out separately, so two branches of phases cover whichever goes first. Rises
 * settle their objects among themselves through Replace, which relies on the list running from
 * newest to oldest.
 */
#include "battle/model/map/tile_up_down_by_unit.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/tilemap/tile_requests.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"

namespace Ostrevan::Ingame::Model {
namespace {

// `count` tiles around a coordinate; an even count is centred on the nearer tile edge.
std::pair<int, int> GetTilesAround(int worldMask, bool forIdX, float pos, int count) {
    IModelHandler* model = ModelHandler::instance();
    const int tile = model->GetValidTileIdForPos(worldMask, forIdX, pos, false);
    const int half = count / 2;
    // Tile 10 with a count of 3 gives 9 to 11.
    if (count % 2 != 0) return {tile - half, tile + half};
    // This is the tile just above the nearer edge. With a count of 4, a point below the centre of
    // tile 10 gives 8 to 11, and one above it 9 to 12. A count of 0 gives an empty range.
    const int aboveEdge = pos < model->GetTileCenterPos(worldMask, forIdX, tile) ? tile : tile + 1;
    return {aboveEdge - half, aboveEdge - 1 + half};
}

}  // namespace

void TileUpDownByUnit::Set(int worldMask, Unit* caster, Unit*, const Setting::TileUpDownParam* tileUpDownParam,
                           TileUpDownByUnit* listHead) {
    _tileUpDownParam = tileUpDownParam;
    const Vec3& forward = caster->GetPhy()->GetRootForwardXZNorm();
    const Vec3& anchor = tileUpDownParam->atCasterPos ? caster->GetPhy()->GetRootPos() : caster->GetTargetPos();
    // The length runs along the axis that the caster faces more, and an exact diagonal counts as
    // Z. Facing 0.8 in X and 0.6 in Z, a width of 3 and a length of 5 cover 5 tiles in X and 3 in
    // Z.
    const bool facesX = std::abs(forward.z) < std::abs(forward.x);
    const int width = ToInt(tileUpDownParam->width);
    const int length = ToInt(tileUpDownParam->length);
    const auto [minX, maxX] = GetTilesAround(worldMask, true, anchor.x, facesX ? length : width);
    const auto [minZ, maxZ] = GetTilesAround(worldMask, false, anchor.z, facesX ? width : length);

    _objSet.Set(worldMask, minX, maxX, minZ, maxZ);
    StartObjs(listHead);
    _phase = Phase::Start;
    _phaseRestTime = tileUpDownParam->applyTime;
}

void TileUpDownByUnit::CountTimer(float elapsedTime, bool& deathFall, bool& airborne) {
    deathFall = airborne = false;
    if (!IsAlive()) return;
    _phaseRestTime -= elapsedTime;
    while (IsAlive() && _phaseRestTime <= 0.0f) EndPhase(airborne);
}

// The tiles are given back `duration` after they rose, in either branch. With duration 5, release
// 1 and destroy 2, the end objects come at 4, the tiles go back at 5 and the end objects leave at
// 6; with release 2 and destroy 1 these fall at 3, 5 and 4.
void TileUpDownByUnit::EndPhase(bool& airborne) {
    if (!_tileUpDownParam) return Stop();
    const float releaseTime = _tileUpDownParam->releaseTime;
    const float destroyTime = _tileUpDownParam->destroyTime;
    switch (_phase) {
        case Phase::Start:
            airborne = Apply();
            return EnterPhase(Phase::Applied, _tileUpDownParam->duration - releaseTime);
        case Phase::Applied:
            EndObjs();
            if (releaseTime <= destroyTime) return EnterPhase(Phase::EndToReleaseDestroy, releaseTime);
            return EnterPhase(Phase::EndToDestroyRelease, destroyTime);
        case Phase::EndToReleaseDestroy: Release(); return EnterPhase(Phase::ReleaseDestroy, destroyTime - releaseTime);
        case Phase::EndToDestroyRelease:
            DestroyEndObjs();
            return EnterPhase(Phase::DestroyRelease, releaseTime - destroyTime);
        default: return Stop();
    }
}

void TileUpDownByUnit::EnterPhase(Phase phase, float duration) {
    _phase = phase;
    // Adding carries an overrun into the next phase: 0.1 too late before a phase of 2 leaves 1.9.
    _phaseRestTime += duration;
}

void TileUpDownByUnit::Stop() {
    // With the parameters gone, EndObjs below makes no end objects.
    _tileUpDownParam = nullptr;
    const Phase phase = std::exchange(_phase, Phase::None);
    if (phase == Phase::None) return;
    if (phase == Phase::Start || phase == Phase::Applied) EndObjs();
    // In Start nothing has been applied yet, and in ReleaseDestroy it has already been given back.
    if (phase != Phase::Start && phase != Phase::ReleaseDestroy) Release();
    DestroyEndObjs();
}

void TileUpDownByUnit::Clear() {
    _tileUpDownParam = nullptr;
    _objSet.Clear();
}

bool TileUpDownByUnit::Apply() {
    const IntRange tiles{_objSet.GetMinX(), _objSet.GetMaxX(), _objSet.GetMinZ(), _objSet.GetMaxZ()};
    // The changes are made in the name of this object, and Release passes the same pointer to undo
    // them.
    ChangeTiles(_objSet.GetWorldMask(), tiles, false, false, true, this);
    return tiles.min_x <= tiles.max_x && tiles.min_z <= tiles.max_z;
}

void TileUpDownByUnit::Release() {
    ModelHandler::instance()->DestroyTileChanges(this);
}

void TileUpDownByUnit::StartObjs(TileUpDownByUnit* listHead) {
    _objSet.MakeObjs(_tileUpDownParam->startObjPool);
    for (TileUpDownByUnit* older = listHead; older; older = older->nextNode) {
        // A rise in DestroyRelease has already removed its objects and only waits to give back its
        // tiles.
        if (older->IsAlive() && older->_phase != Phase::DestroyRelease) _objSet.Replace(older->_objSet, false);
    }
}

void TileUpDownByUnit::EndObjs() {
    _objSet.DestroyObjs();
    for (TileUpDownByUnit* older = nextNode; older; older = older->nextNode) {
        // Only older rises that still have their start objects take part.
        if (older->_phase == Phase::Start || older->_phase == Phase::Applied) older->_objSet.Replace(_objSet, true);
    }
    if (_tileUpDownParam) _objSet.MakeObjs(_tileUpDownParam->endObjPool);
}

}  // namespace Ostrevan::Ingame::Model
