/*
 * Finds places and directions for bodies that have to come down or stop on free tiles. A landing
 * position is fitted into the free zone around a pivot and then pushed toward the wanted offset
 * until a wall stops it. A body that touches a wall gets a direction and distance to landable
 * ground, and a move toward a trap gets its end tile.
 */
#include "battle/model/tilemap/tile_map.h"

#include "battle/model/tilemap/landable_dir_finder.h"
#include "battle/model/tilemap/to_trap_move_pos_finder.h"

namespace Ostrevan::Ingame::Model {
namespace {

// Whether the tiles leave the map, or one of them has the state that stands for a wall on this board.
bool TouchesWall(const MapTool& tool, const BoolGrid& board, bool wallState, const IntRange& tiles) {
    if (!tool.AreTilesInMap(tiles)) return true;
    for (int x = tiles.min_x; x <= tiles.max_x; ++x) {
        for (int z = tiles.min_z; z <= tiles.max_z; ++z) {
            if (board(x, z) == wallState) return true;
        }
    }
    return false;
}

}  // namespace

Vec3 TileMap::GetClosestLandablePos(bool overAir, const Vec3& pivot, const Vec3& offset, float radius,
                                    const TrapRange* pivotTrap) {
    float min_x, max_x, min_z, max_z;
    GetZoneRange(GetTypedMap(overAir).GetMaxLandableZone(pivot, offset, pivotTrap), pivot, min_x, max_x, min_z, max_z);

    // A zone narrower than the body cannot hold it, so the body is centered on that axis and the
    // offset is dropped on both. Past this test, each Clamp below has a lower bound no greater
    // than its upper one.
    const bool narrow_x = max_x - min_x < 2.0f * radius;
    const bool narrow_z = max_z - min_z < 2.0f * radius;
    if (narrow_x || narrow_z) {
        return {narrow_x ? (min_x + max_x) * 0.5f : pivot.x, pivot.y, narrow_z ? (min_z + max_z) * 0.5f : pivot.z};
    }

    const Vec3 base(Clamp(pivot.x, min_x + radius, max_x - radius), pivot.y,
                    Clamp(pivot.z, min_z + radius, max_z - radius));
    // Measured from the clamped base, so the wanted end point stays the same. With a zone from 0
    // to 10, radius 1, pivot.x 0.5 and offset.x 3, base.x is 1 and delta.x is 2.5, which still
    // ends at 3.5.
    Vec3 delta = pivot + offset - base;
    DoesMoveHitWall_withMask(overAir, base, radius, pivotTrap, delta, HitCheckFlag_None, 0);
    return base + delta;
}

bool TileMap::TryGetAvoidDirFromHighWall(bool avoidOnlyChangedTiles, bool overAir, bool canMoveOverTrap,
                                         const Vec3& pos, float radius, Vec3& avoidDir, float& avoidDist,
                                         Vec3& ignoreWallMin, Vec3& ignoreWallMax) {
    avoidDir = ignoreWallMin = ignoreWallMax = kZero3;
    avoidDist = 0.0f;

    radius += DistToWallToler;
    const IntRange body = _tool.GetTileIdRange(pos, radius);
    // The two boards have opposite senses: a changed tile is a wall when on, a layer tile when
    // off. That is why avoidOnlyChangedTiles also serves as the wall state below.
    const BoolGrid* walls = avoidOnlyChangedTiles ? _airborneTileSet.GetOnOff(false)
                                                  : &GetLayer(true, canMoveOverTrap).GetFloorSlopeOnOff();
    if (!walls || !TouchesWall(_tool, *walls, avoidOnlyChangedTiles, body)) return false;

    const BoolGrid* bossRoom = _tool.bossRoomOn ? _tool.GetBossRoomTiles() : nullptr;
    // The boss room limits the search only for a body that already touches it. Clipping to the map
    // comes first because body may reach past the edge.
    const bool inBossRoom = bossRoom && bossRoom->IsAnyOn(body.Intersect(_tool.GetAllTiles()));
    LandableDirFinder finder(_tool, pos, radius, body, GetLayer(overAir, canMoveOverTrap).GetFloorSlopeLines(),
                             inBossRoom ? _tool.GetBossRoomLines() : nullptr);
    if (!finder.Find()) return false;

    avoidDir = finder.dirToLandable;
    avoidDist = finder.distToLandable;
    ignoreWallMin = {GetTileStartPos(true, finder.wall.min_x), 0.0f, GetTileStartPos(false, finder.wall.min_z)};
    // The far side of the last tile is the start of the next one, hence the + 1.
    ignoreWallMax = {GetTileStartPos(true, finder.wall.max_x + 1), 0.0f, GetTileStartPos(false, finder.wall.max_z + 1)};
    return true;
}

TileId TileMap::GetMoveEndTile(const Vec3& startPos, float radius, const TrapRange* targetTrap, const BoolGrid* onOff,
                               Vec3& dstPos) const {
    if (targetTrap && onOff && !onOff->empty()) {
        const ToTrapMovePosFinder finder(_tool, *onOff, startPos, radius, *targetTrap);
        // A start already inside keeps its place and takes only the height of dstPos. When the
        // finder has no position, dstPos stays as it was, and the tile is taken from whatever
        // dstPos holds by then.
        dstPos = finder.IsStartInside() ? Vec3(startPos.x, dstPos.y, startPos.z) : finder.FindAny().value_or(dstPos);
    }
    return _tool.GetValidTileIdForPos(dstPos);
}

}  // namespace Ostrevan::Ingame::Model
