// The facade answers for the map.

#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/view/view_handler_impl.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

namespace {

// The rectangle that a trap stands on.
const TrapRange* TrapRangeOf(const ITrap* trap) {
    // A null trap gives a null range, so the methods below can hand over an optional trap without
    // checking it first.
    return trap ? trap->GetTrapRange() : nullptr;
}

// The rectangle in which it can be hit.
const TrapRange* HitRangeOf(const ITrap* trap) {
    return trap ? trap->GetHitRange() : nullptr;
}

}  // namespace

// The map data goes to `mapBounds`, and `GetMapData` reads it back from there. Null is accepted:
// the bounds then receive null, and no music call is made, so the view handler is not told of the
// change.
void ModelHandlerImpl::SetMapData(const Setting::MapData* mapData) {
    _mngrs->mapBounds.SetMapData(mapData);
    if (mapData) _viewHandler->PlayMusic(mapData->bgm.get(), /*isDefault=*/true);
}

// The start offset is given in the camera's own space, and `TransformPoint` carries it into the
// scene, so the point follows the camera of the given world mask. Without such a camera the answer
// is the zero vector, which a caller can't tell from a real start point at the origin.
Vec3 ModelHandlerImpl::GetSceneMissileStartPos(int worldMask) {
    const Node* camera = _viewHandler->GetMainCamTr(worldMask);
    return camera ? camera->TransformPoint(Setting::SharedSystemData::instance()->sceneMissileStartOffset) : kZero3;
}

void ModelHandlerImpl::UpdateMoveByDir(Unit* unit, const Vec3& dirXZNorm, float speed, float duration,
                                       bool canTurnAtWall, bool& hitWall) {
    // Cleared before the unit is looked at, so that a null unit leaves the caller with a definite
    // false and not with whatever the variable held before.
    hitWall = false;
    if (unit)
        _mngrs->tileMap.UpdateMoveByDir(unit->GetMoverInTileMap(), dirXZNorm, speed, duration, canTurnAtWall, hitWall);
}

// Unit form of the move: it takes the unit's mover and goes on to the `IMoverInTileMap` overload
// further down, where the tile map is called. A null unit is skipped without a sign to the caller.
void ModelHandlerImpl::UpdateMove(Unit* unit, bool toDetectedTarget, bool toEnemy, const Vec3& toPos, float speed,
                                  float duration, ITrap* targetTrap) {
    if (unit) UpdateMove(unit->GetMoverInTileMap(), toDetectedTarget, toEnemy, toPos, speed, duration, targetTrap);
}

// A null unit can't attack, so the answer is false and the tile map isn't asked. The target trap
// is given by the rectangle in which it can be hit, not by the one it stands on, because the
// question is whether a blow can reach it.
bool ModelHandlerImpl::CanMoveToAttack(Unit* unit, bool toDetectedTarget, const Vec3& toPos, float targetBodyRadius,
                                       ITrap* targetTrap) {
    return unit && _mngrs->tileMap.CanMoveToAttack(unit->GetMoverInTileMap(), toDetectedTarget, toPos, targetBodyRadius,
                                                   HitRangeOf(targetTrap));
}

// Works on one axis per call: `pos` is a single coordinate and `forIdX` tells which axis it
// belongs to, so a full tile position takes two calls. As in most queries here the world mask is
// accepted but not used, since there is one tile map behind the facade.
int ModelHandlerImpl::GetTileIdForPos(int /*worldMask*/, bool forIdX, float pos, bool preferLower) {
    return _mngrs->tileMap.GetTileIdForPos(forIdX, pos, preferLower);
}

bool ModelHandlerImpl::IsInBossRoom(int /*worldMask*/, const Vec3& pos, float radius) {
    return _mngrs->tileMap.IsInBossRoom(pos, radius);
}

// The four results come back through references in the order x min, x max, z min, z max. They are
// all plain ints, so the compiler won't notice if two of them are swapped at a call.
void ModelHandlerImpl::GetBlockIdRange(int /*worldMask*/, const Vec3& pos, float radius, int& blockIdMin_x,
                                       int& blockIdMax_x, int& blockIdMin_z, int& blockIdMax_z) {
    _mngrs->tileMap.GetBlockIdRange(pos, radius, blockIdMin_x, blockIdMax_x, blockIdMin_z, blockIdMax_z);
}

float ModelHandlerImpl::GetPosY(int /*worldMask*/, const Vec3& pos) {
    return _mngrs->tileMap.GetPosY(pos);
}

// Hands out the pointer last given to `SetMapData`, which may have been null, so check it before
// use.
const Setting::MapData* ModelHandlerImpl::GetMapData() const {
    return _mngrs->mapBounds.GetMapData();
}

// Here the world mask matters: it is passed on to the map manager together with the events, while
// the tile map calls around it drop theirs.
void ModelHandlerImpl::HandleMapEvents(int worldMask, const std::vector<Setting::EventData>& eventDataArr) {
    _mngrs->mapMngr.HandleMapEvents(worldMask, eventDataArr);
}

void ModelHandlerImpl::DumpZone(bool overAir, int zoneId, std::string& sb) {
    _mngrs->tileMap.DumpZone(overAir, zoneId, sb);
}

int ModelHandlerImpl::GetTileMaxX(int /*worldMask*/) {
    return _mngrs->tileMap.GetMaxX();
}

int ModelHandlerImpl::GetTileMaxZ(int /*worldMask*/) {
    return _mngrs->tileMap.GetMaxZ();
}

// The counterpart of the tile id lookups: it turns an id on one axis back into a coordinate on
// that axis. `forIdX` must be the same value with which the id was found, or an x id is read as a
// z id.
float ModelHandlerImpl::GetTileStartPos(int /*worldMask*/, bool forIdX, int id) {
    return _mngrs->tileMap.GetTileStartPos(forIdX, id);
}

float ModelHandlerImpl::GetTileCenterPos(int /*worldMask*/, bool forIdX, int id) {
    return _mngrs->tileMap.GetTileCenterPos(forIdX, id);
}

int ModelHandlerImpl::GetValidTileIdForPos(int /*worldMask*/, bool forIdX, float pos, bool preferLower) {
    return _mngrs->tileMap.GetValidTileIdForPos(forIdX, pos, preferLower);
}

int ModelHandlerImpl::GetBlockCountX(int /*worldMask*/) {
    return _mngrs->tileMap.GetBlockCountX();
}

int ModelHandlerImpl::GetBlockCountZ(int /*worldMask*/) {
    return _mngrs->tileMap.GetBlockCountZ();
}

Vec3 ModelHandlerImpl::GetBlockStartPos(int /*worldMask*/, int blockIdX, int blockIdZ) {
    return _mngrs->tileMap.GetBlockStartPos(blockIdX, blockIdZ);
}

Vec3 ModelHandlerImpl::GetBlockCenterPos(int /*worldMask*/, int blockIdX, int blockIdZ) {
    return _mngrs->tileMap.GetBlockCenterPos(blockIdX, blockIdZ);
}

Vec3 ModelHandlerImpl::GetBlockCenterPosWithFloor(int /*worldMask*/, int blockIdX, int blockIdZ) {
    return _mngrs->tileMap.GetBlockCenterPosWithFloor(blockIdX, blockIdZ);
}

void ModelHandlerImpl::GetBlockIdForPos(int /*worldMask*/, const Vec3& pos, int& blockIdX, int& blockIdZ) {
    _mngrs->tileMap.GetBlockIdForPos(pos, blockIdX, blockIdZ);
}

// Form for a single block. The x pair of tile ids is written before the z pair.
void ModelHandlerImpl::GetBlockTileIds(int /*worldMask*/, int blockIdX, int blockIdZ, int& tileIdX_min,
                                       int& tileIdX_max, int& tileIdZ_min, int& tileIdZ_max) {
    _mngrs->tileMap.GetBlockTileIds(blockIdX, blockIdZ, tileIdX_min, tileIdX_max, tileIdZ_min, tileIdZ_max);
}

// Form for a whole range of blocks. It differs from the one above only in the number of ints: two
// block ids there, four here, followed by four outputs in both. A forgotten argument therefore
// fails to compile, but a wrong order, such as x min, z min, x max, z max, does not.
void ModelHandlerImpl::GetBlockTileIds(int /*worldMask*/, int blockIdX_min, int blockIdX_max, int blockIdZ_min,
                                       int blockIdZ_max, int& tileIdX_min, int& tileIdX_max, int& tileIdZ_min,
                                       int& tileIdZ_max) {
    _mngrs->tileMap.GetBlockTileIds(blockIdX_min, blockIdX_max, blockIdZ_min, blockIdZ_max, tileIdX_min, tileIdX_max,
                                    tileIdZ_min, tileIdZ_max);
}

// Takes the same `overAir` choice as `GetMapOnOff`, so use one value for both when the number is
// read alongside that grid.
int ModelHandlerImpl::GetMapDirtySeq(int /*worldMask*/, bool overAir) {
    return _mngrs->tileMap.GetMapDirtySeq(overAir);
}

const BoolGrid* ModelHandlerImpl::GetMapOnOff(int /*worldMask*/, bool overAir) {
    return _mngrs->tileMap.GetMapOnOff(overAir);
}

const BoolGrid* ModelHandlerImpl::GetGroundOnOff(int /*worldMask*/) {
    return _mngrs->tileMap.GetGroundOnOff();
}

void ModelHandlerImpl::GetGroundRange(int /*worldMask*/, const Vec3& pos, float& xMin, float& xMax, float& zMin,
                                      float& zMax) {
    _mngrs->tileMap.GetGroundRange(pos, xMin, xMax, zMin, zMax);
}

// The pivot trap is given by the rectangle it stands on. A null trap is fine and means that no
// such rectangle is passed.
Vec3 ModelHandlerImpl::GetClosestLandablePos(int /*worldMask*/, bool overAir, const Vec3& pivot, const Vec3& offset,
                                             float radius, ITrap* pivotTrap) {
    return _mngrs->tileMap.GetClosestLandablePos(overAir, pivot, offset, radius, TrapRangeOf(pivotTrap));
}

bool ModelHandlerImpl::HasFloors(int /*worldMask*/) {
    return _mngrs->tileMap.HasFloors();
}

// Gives two results, the block as return value and the point through `hitPos`. The point isn't
// preset here, unlike `hitWall` in `UpdateMoveByDir`, so look at the returned block first.
const Setting::MapBlockSetting* ModelHandlerImpl::GetHitBlockData(int /*worldMask*/, const Vec3& rayOrigin,
                                                                  const Vec3& rayDir, Vec3& hitPos) {
    return _mngrs->tileMap.GetHitBlockData(rayOrigin, rayDir, hitPos);
}

const Setting::FloorInfo* ModelHandlerImpl::GetFloorInfo(int /*worldMask*/, const Vec3& pos) {
    return _mngrs->tileMap.GetFloorInfo(pos);
}

const Setting::FloorInfo* ModelHandlerImpl::GetHighFloorInfo(int /*worldMask*/, const Vec3& pos1, const Vec3& pos2) {
    return _mngrs->tileMap.GetHighFloorInfo(pos1, pos2);
}

bool ModelHandlerImpl::HasLineOfSight(int /*worldMask*/, const Vec3& start, const Vec3& end, float radius,
                                      ITrap* startTrap, ITrap* targetTrap, bool withFloorSlope, bool canLowerFloors) {
    // Sight is tested with `overAir` fixed at true, whereas `HasStraightMoveLine` leaves that
    // choice to its caller. The two traps play different parts: the start trap counts with the
    // ground it stands on, the target trap with the area in which it can be hit.
    return _mngrs->tileMap.HasLineOfSight(/*overAir=*/true, start, end, radius, TrapRangeOf(startTrap),
                                          HitRangeOf(targetTrap), withFloorSlope, canLowerFloors);
}

bool ModelHandlerImpl::HasStraightMoveLine(int /*worldMask*/, bool overAir, const Vec3& start, const Vec3& end,
                                           float radius, ITrap* startTrap, ITrap* targetTrap) {
    return _mngrs->tileMap.HasStraightMoveLine(overAir, start, end, radius, TrapRangeOf(startTrap),
                                               HitRangeOf(targetTrap));
}

// The step goes in and out through `delta`, a reference that the tile map may change, so keep a
// copy if the wished step is needed afterwards.
bool ModelHandlerImpl::DoesMoveHitWall(int /*worldMask*/, bool overAir, const Vec3& start, float radius,
                                       bool checkBossRoom, bool ignoreStartTiles, Vec3& delta) {
    // This entry point names no trap to ignore and turns the barricade check off, so its answer
    // says nothing about barricades. A caller that needs them can't get them through this method.
    return _mngrs->tileMap.DoesMoveHitWall(overAir, start, radius, checkBossRoom, ignoreStartTiles, delta,
                                           /*ignoredTrap=*/nullptr, /*checkBarricades=*/false);
}

bool ModelHandlerImpl::DoesAirborneHitWall(int /*worldMask*/, bool overAir, const Vec3& start, float radius,
                                           bool checkBossRoom, Vec3& delta, const Setting::FloorInfo* floorLimit) {
    return _mngrs->tileMap.DoesAirborneHitWall(overAir, start, radius, checkBossRoom, delta, floorLimit);
}

// Like the airborne check, but it also takes the trap being leapt at, given by its hit rectangle.
// `delta` may be changed here too.
bool ModelHandlerImpl::DoesLeapAtkHitWall(int /*worldMask*/, bool overAir, const Vec3& start, float radius,
                                          bool checkBossRoom, ITrap* targetTrap, Vec3& delta,
                                          const Setting::FloorInfo* floorLimit) {
    return _mngrs->tileMap.DoesLeapAtkHitWall(overAir, start, radius, checkBossRoom, HitRangeOf(targetTrap), delta,
                                              floorLimit);
}

// The missile's `delta` is const, so the path itself isn't shortened as in the move checks. How
// far it gets is told by `hitRatio` instead, which isn't preset here.
bool ModelHandlerImpl::DoesMissileHitWall(int /*worldMask*/, const Vec3& start, const Vec3& delta, float radius,
                                          ITrap* throwTrap, ITrap* targetTrap, float& hitRatio,
                                          const Setting::FloorInfo* floorLimit) {
    return _mngrs->tileMap.DoesMissileHitWall(start, delta, radius, TrapRangeOf(throwTrap), HitRangeOf(targetTrap),
                                              hitRatio, floorLimit);
}

// Both forms of `UpdateMove` end here. The mover is handed on unchecked; the unit form tests only
// the unit, not the mover it gets from it.
void ModelHandlerImpl::UpdateMove(IMoverInTileMap* mover, bool toDetectedTarget, bool toEnemy, const Vec3& toPos,
                                  float speed, float duration, ITrap* targetTrap) {
    _mngrs->tileMap.UpdateMove(mover, toDetectedTarget, toEnemy, toPos, speed, duration, TrapRangeOf(targetTrap));
}

// Serves for both directions: despite the name, false switches the boss room off.
void ModelHandlerImpl::ActivateBossRoom(int /*worldMask*/, bool onOff) {
    _mngrs->tileMap.SetBossRoomOnOff(onOff);
}

bool ModelHandlerImpl::GetTileOnOff(int /*worldMask*/, bool overAir, const Vec3& pos) {
    return _mngrs->tileMap.GetTileOnOff(overAir, pos);
}

bool ModelHandlerImpl::IsHighWallInMap(int /*worldMask*/, int x, int z, const void* mapChanger) {
    return _mngrs->tileMap.IsHighWallInMap(x, z, mapChanger);
}

// The three flags stand side by side as bools, so their order (ground, air, airborne) is not
// guarded by the compiler. `changer` is an untyped pointer that tells whose change this is; pass
// the same pointer to the Destroy methods below to name that change again.
void ModelHandlerImpl::ChangeTile(int /*worldMask*/, int x, int z, bool groundOnOff, bool airOnOff, bool airborne,
                                  const void* changer) {
    _mngrs->tileMap.ChangeTile(x, z, groundOnOff, airOnOff, airborne, changer);
}

void ModelHandlerImpl::DestroyTileChange(int /*worldMask*/, int x, int z, const void* changer) {
    _mngrs->tileMap.DestroyTileChange(x, z, changer);
}

// Takes no tile, only the changer, so a caller needn't remember which tiles it has changed. The
// method above is for giving back a single one.
void ModelHandlerImpl::DestroyTileChanges(const void* changer) {
    _mngrs->tileMap.DestroyTileChanges(changer);
}

bool ModelHandlerImpl::CanTileUpAirborne() {
    return _mngrs->tileMap.CanTileUpAirborne();
}

void ModelHandlerImpl::ClearTileUpAirborne() {
    _mngrs->tileMap.ClearTileUpAirborne();
}

// The returned range is the handle for `RemoveTrap`, so the caller has to keep it for as long as
// the trap is on the map. `canBeAttacked` is decided here, when the trap is added.
TrapRange* ModelHandlerImpl::AddTrap(int /*worldMask*/, const Vec3& pos, const Vec3& forwardXZNorm, float halfWidth,
                                     float halfLength, bool canBeAttacked) {
    return _mngrs->tileMap.AddTrap(pos, forwardXZNorm, halfWidth, halfLength, canBeAttacked);
}

void ModelHandlerImpl::RemoveTrap(int /*worldMask*/, TrapRange* trap) {
    _mngrs->tileMap.RemoveTrap(trap);
}

// Works like `AddTrap`, with the returned range as the handle for `RemoveBarricade`, but a
// barricade also carries an alliance id.
BarricadeRange* ModelHandlerImpl::AddBarricade(int /*worldMask*/, int allianceId, const Vec3& pos,
                                               const Vec3& forwardXZNorm, float halfWidth, float halfLength) {
    return _mngrs->tileMap.AddBarricade(allianceId, pos, forwardXZNorm, halfWidth, halfLength);
}

void ModelHandlerImpl::RemoveBarricade(int /*worldMask*/, BarricadeRange* barricade) {
    _mngrs->tileMap.RemoveBarricade(barricade);
}

TilePath* ModelHandlerImpl::MakeTilePath() {
    return _mngrs->tilePathMngr.MakePath();
}

// This and the two methods below drive the block-off manager and not the tile map, and none of
// them takes a world mask.
void ModelHandlerImpl::StartMapBlockOff(const Vec3& startPos) {
    _mngrs->mapBlockOffMngr.StartOff(startPos);
}

void ModelHandlerImpl::PauseMapBlockOff(bool pause) {
    _mngrs->mapBlockOffMngr.Pause(pause);
}

void ModelHandlerImpl::SetHasMapBlockOffTrigger(bool onOff) {
    _mngrs->mapBlockOffMngr.SetHasTrigger(onOff);
}

}  // namespace Ostrevan::Ingame::Model
