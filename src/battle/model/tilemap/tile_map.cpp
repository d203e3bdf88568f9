/*
 * Turns world positions into tiles and blocks through the map tool, and answers point tests from
 * the boards of the ground and air layers. Tile changes go to both of those layers and take effect
 * through ApplyTileChanges, while the no-trap copies are touched here only by construction and
 * resets. Traps and barricades share one path, which reduces an oriented rectangle to axis-aligned
 * bounds and a tile range before storing it.
 */
#include "battle/model/tilemap/tile_map.h"

#include <tuple>

#include "battle/model/geometry/plane.h"
#include "battle/setup/records/map_setting.h"
#include "core/coroutine_timer.h"

namespace Ostrevan::Ingame::Model {
namespace {

void Unpack(const IntRange& range, int& min_x, int& max_x, int& min_z, int& max_z) {
    std::tie(min_x, max_x, min_z, max_z) = std::tie(range.min_x, range.max_x, range.min_z, range.max_z);
}

// Moves two bounds toward each other, at most until they meet.
void Inset(float& min, float& max, float margin) {
    min += margin;
    max -= margin;
    // When the margins cross, both bounds become the midpoint: 0 and 0.01 with a margin of 0.01
    // give 0.005 twice, so callers never get an inverted range.
    if (max < min) min = max = (min + max) * 0.5f;
}

}  // namespace

// The tool has to be built first, since the sets take their size from it and the layers are built
// on it. That holds because members are initialised in the order the class declares them.
TileMap::TileMap(Setting::MapSetting* mapSetting, bool defenseMode)
    : _tool(mapSetting, !defenseMode),
      _airborneTileSet(_tool.max_x, _tool.max_z),
      _trapSet(_tool.max_x, _tool.max_z),
      _barricadeSet(_tool.max_x, _tool.max_z),
      _groundMap(TypedMap::MapType::Ground, _tool),
      _airMap(TypedMap::MapType::Air, _tool),
      _defenseMode(defenseMode) {
    if (!defenseMode) return;
    _groundMap_noTrap.emplace(TypedMap::MapType::Ground, _tool);
    _airMap_noTrap.emplace(TypedMap::MapType::Air, _tool);
}

void TileMap::ResetTileMap() {
    // The tool is reset before the layers, which were built on it. The asynchronous version keeps
    // the same order.
    _tool.ResetMapTool();
    _airborneTileSet.Clear();
    for (TypedMap* layer : GetLayers()) {
        if (layer) layer->ResetTypedMap();
    }
}

Task TileMap::ResetTileMapAsync(CoroutineTimer* timer) {
    // Lives in the coroutine's frame, so the pointer to it stays valid while the reset is
    // suspended.
    CoroutineTimer ownTimer;
    if (!timer) timer = &ownTimer;
    timer->Start();
    _tool.ResetMapTool();
    _airborneTileSet.Clear();
    for (TypedMap* layer : GetLayers()) {
        if (!layer) continue;
        // The pause falls between layers, never inside one. Whoever runs during it can meet layers
        // already reset next to layers that still hold their old state, so the map should not be
        // used until the task has finished.
        co_await timer->YieldIfTimeOver();
        layer->ResetTypedMap();
    }
}

std::array<TypedMap*, 4> TileMap::GetLayers() {
    // The last two entries are null outside a defence battle, so loops over the layers must test
    // each pointer.
    return {&_groundMap, &_airMap, GetTypedMap(false, true), GetTypedMap(true, true)};
}

TypedMap* TileMap::GetTypedMap(bool overAir, bool noTrap) {
    if (!noTrap) return &GetTypedMap(overAir);
    std::optional<TypedMap>& copy = overAir ? _airMap_noTrap : _groundMap_noTrap;
    return copy ? &*copy : nullptr;
}

void TileMap::DumpZone(bool overAir, int zoneId, std::string& sb) {
    // An id without a zone leaves the text as it was.
    if (const Zone* zone = GetTypedMap(overAir).GetZone(zoneId)) zone->DumpZone(sb, *_tool.GetMapSetting());
}

int TileMap::GetTileIdForPos(bool forIdX, float pos, bool preferLower) const {
    return _tool.GetLooseTileIdForPos(forIdX, pos, preferLower);
}

int TileMap::GetValidTileIdForPos(bool forIdX, float pos, bool preferLower) const {
    return _tool.GetValidLooseTileIdForPos(forIdX, pos, preferLower);
}

Vec3 TileMap::GetBlockStartPos(int blockIdX, int blockIdZ) const {
    return {_tool.GetBlockStartPos(true, blockIdX), 0.0f, _tool.GetBlockStartPos(false, blockIdZ)};
}

Vec3 TileMap::GetBlockCenterPos(int blockIdX, int blockIdZ) const {
    return {_tool.GetBlockCenterPos(true, blockIdX), 0.0f, _tool.GetBlockCenterPos(false, blockIdZ)};
}

Vec3 TileMap::GetBlockCenterPosWithFloor(int blockIdX, int blockIdZ) const {
    Vec3 center = GetBlockCenterPos(blockIdX, blockIdZ);
    // The centre comes with a height of zero, and the floor height is then looked up from its x
    // and z.
    center.y = GetPosY(center);
    return center;
}

void TileMap::GetBlockIdForPos(const Vec3& pos, int& blockIdX, int& blockIdZ) const {
    blockIdX = _tool.GetBlockIdForPos(true, pos.x);
    blockIdZ = _tool.GetBlockIdForPos(false, pos.z);
}

void TileMap::GetBlockTileIds(int blockIdX, int blockIdZ, int& tileIdX_min, int& tileIdX_max, int& tileIdZ_min,
                              int& tileIdZ_max) const {
    Unpack(_tool.GetBlockTileIds(blockIdX, blockIdZ), tileIdX_min, tileIdX_max, tileIdZ_min, tileIdZ_max);
}

void TileMap::GetBlockTileIds(int blockIdX_min, int blockIdX_max, int blockIdZ_min, int blockIdZ_max, int& tileIdX_min,
                              int& tileIdX_max, int& tileIdZ_min, int& tileIdZ_max) const {
    Unpack(_tool.GetBlockTileIds({blockIdX_min, blockIdX_max, blockIdZ_min, blockIdZ_max}), tileIdX_min, tileIdX_max,
           tileIdZ_min, tileIdZ_max);
}

void TileMap::GetBlockIdRange(const Vec3& pos, float radius, int& blockIdMin_x, int& blockIdMax_x, int& blockIdMin_z,
                              int& blockIdMax_z) const {
    Unpack(_tool.GetBlockIdRange(pos, radius), blockIdMin_x, blockIdMax_x, blockIdMin_z, blockIdMax_z);
}

Setting::MapBlockSetting* TileMap::GetHitBlockData(const Vec3& rayOrigin, const Vec3& rayDir, Vec3& hitPos) const {
    return _tool.GetHitBlockData(rayOrigin, rayDir, hitPos);
}

const Setting::FloorInfo* TileMap::GetFloorInfo(const Vec3& pos) const {
    return _defenseMode ? _tool.GetFloorInfo(pos) : nullptr;
}

const Setting::FloorInfo* TileMap::GetHighFloorInfo(const Vec3& pos1, const Vec3& pos2) const {
    return _defenseMode ? _tool.GetHighFloorInfo(pos1, pos2) : nullptr;
}

void TileMap::ChangeTile(int x, int z, bool groundOnOff, bool airOnOff, bool airborne, const void* changer) {
    // Each layer keeps its own request under the same changer, so a pit can be closed to walkers
    // and open to flyers, and one changer address later withdraws both.
    _groundMap.ChangeTile(x, z, groundOnOff, changer);
    _airMap.ChangeTile(x, z, airOnOff, changer);
    if (airborne) _airborneTileSet.Add(x, z);
}

void TileMap::DestroyTileChange(int x, int z, const void* changer) {
    _groundMap.DestroyTileChange(x, z, changer);
    _airMap.DestroyTileChange(x, z, changer);
}

void TileMap::DestroyTileChanges(const void* changer) {
    _groundMap.DestroyTileChanges(changer);
    _airMap.DestroyTileChanges(changer);
}

bool TileMap::ApplyTileChanges() {
    // Both results are taken before they are combined. Joining the calls directly with || would
    // skip the air layer whenever the ground had changed.
    const bool groundChanged = _groundMap.ApplyTileChanges();
    const bool airChanged = _airMap.ApplyTileChanges();
    return groundChanged || airChanged;
}

void TileMap::GetTrapBounds(const Vec3& pos, const Vec3& forwardXZNorm, float halfWidth, float halfLength,
                            float& posMin_x, float& posMax_x, float& posMin_z, float& posMax_z) {
    const Vec3 corner =
        glm::abs(GeoMath::FromBodyFrame({halfWidth, 0.0f, halfLength}, GeoMath::DirXZ(forwardXZNorm, kForward)));
    posMin_x = pos.x - corner.x;
    posMax_x = pos.x + corner.x;
    posMin_z = pos.z - corner.z;
    posMax_z = pos.z + corner.z;
}

template <class Footprint>
Footprint* TileMap::AddFootprint(FootprintSet<Footprint>& set, const Vec3& pos, const Vec3& forwardXZNorm,
                                 float halfWidth, float halfLength) {
    float min_x, max_x, min_z, max_z;
    GetTrapBounds(pos, forwardXZNorm, halfWidth, halfLength, min_x, max_x, min_z, max_z);
    // Low edges ask for the higher tile and high edges for the lower one, so that an edge lying on
    // a tile border does not pull in the neighbour beyond it.
    const IntRange tiles{GetValidTileIdForPos(true, min_x, false), GetValidTileIdForPos(true, max_x, true),
                         GetValidTileIdForPos(false, min_z, false), GetValidTileIdForPos(false, max_z, true)};
    return set.Add(tiles, min_x, max_x, min_z, max_z);
}

TrapRange* TileMap::AddTrap(const Vec3& pos, const Vec3& forwardXZNorm, float halfWidth, float halfLength, bool) {
    return AddFootprint(_trapSet, pos, forwardXZNorm, halfWidth, halfLength);
}

BarricadeRange* TileMap::AddBarricade(int allianceId, const Vec3& pos, const Vec3& forwardXZNorm, float halfWidth,
                                      float halfLength) {
    BarricadeRange* barricade = AddFootprint(_barricadeSet, pos, forwardXZNorm, halfWidth, halfLength);
    // Set after the shared path has stored the range, because that path knows only tiles and
    // bounds.
    barricade->allianceId = allianceId;
    return barricade;
}

bool TileMap::GetTileOnOff(bool overAir, const Vec3& pos) {
    const int x = GetTileIdForPos(true, pos.x, false);
    const int z = GetTileIdForPos(false, pos.z, false);
    // The map test must come first, because the position may give a tile beyond the board. Such a
    // tile counts as off. The board read here is the one on which floor edges do not block.
    return _tool.IsTileInMap(x, z) && GetTypedMap(overAir).GetZeroFloorSlopeOnOff()(x, z);
}

bool TileMap::IsHighWallInMap(int x, int z, const void* mapChanger) {
    // Beyond the map everything counts as a high wall.
    if (!_tool.IsTileInMap(x, z)) return true;
    if (_airMap.GetZeroFloorSlopeOnOff()(x, z)) return false;
    bool onOff;
    // The tile is closed to flyers by now. If this changer has a request on it, that request alone
    // decides, even where the authored map has a wall. Without one the authored map decides, so a
    // tile that was open there and that another changer closed is not a high wall.
    return mapChanger && _airMap.TryGetTileChange(mapChanger, x, z, onOff) ? !onOff : _tool.IsOriginalHighWall(x, z);
}

bool TileMap::IsInOffTiles(const Vec3& pos, float radius) {
    // The small tolerance widens the square, so a body that just touches a neighbouring tile is
    // tested against it too.
    const IntRange tiles = _tool.GetTileIdRange(pos, radius + DistToWallToler);
    // One tile outside the map is enough. This also keeps the loops below on the boards.
    if (!_tool.AreTilesInMap(tiles)) return true;
    const BoolGrid& ground = _groundMap.GetZeroFloorSlopeOnOff();
    const BoolGrid& air = _airMap.GetZeroFloorSlopeOnOff();
    for (int x = tiles.min_x; x <= tiles.max_x; ++x) {
        for (int z = tiles.min_z; z <= tiles.max_z; ++z) {
            // Closed to walkers but open to flyers means a pit. A tile closed to both is a wall
            // and does not count, and a single pit tile under the square settles the answer.
            if (!ground(x, z) && air(x, z)) return true;
        }
    }
    return false;
}

void TileMap::GetZoneRange(const Zone* zone, const Vec3& pos, float& min_x, float& max_x, float& min_z, float& max_z) {
    // Without a zone the range shrinks to the position itself, so the outputs are always set.
    min_x = zone ? zone->posMin_x : pos.x;
    max_x = zone ? zone->posMax_x : pos.x;
    min_z = zone ? zone->posMin_z : pos.z;
    max_z = zone ? zone->posMax_z : pos.z;
    if (!zone) return;
    // Keeps the range a little inside the zone's borders. A zone narrower than twice the tolerance
    // yields its middle line.
    Inset(min_x, max_x, DistToWallToler);
    Inset(min_z, max_z, DistToWallToler);
}

void TileMap::GetGroundRange(const Vec3& pos, float& xMin, float& xMax, float& zMin, float& zMax) {
    // Where no landable zone is found, all four bounds collapse onto the given position.
    GetZoneRange(_groundMap.GetMaxLandableZone(pos), pos, xMin, xMax, zMin, zMax);
}

}  // namespace Ostrevan::Ingame::Model
