/*
 * Tests whether a body moving in a straight line meets a wall, and how far along the move. The
 * public tests turn their options into a mask of flags, and nearly all of them end in
 * TryGetHitWall, which picks the obstacles that count and walks the grid from tile border to tile
 * border. Hits come back as a ratio of the move, which the delta-based variants use to shorten
 * delta in place. Movement tests widen the radius by DistToWallToler, while sight and missile
 * tests use it as given. In defense mode, high floors are tested apart from walls and help choose
 * which walls count.
 */
#include "battle/model/tilemap/tile_map.h"

#include "battle/model/geometry/plane.h"
#include "battle/model/tilemap/grid_walk.h"

namespace Ostrevan::Ingame::Model {
namespace {

// What stops a body in one wall test.
struct Obstacles {
    // Whether the column (`forIdX`) or row `id` is closed anywhere between two indexes of the other axis.
    bool BlockSpan(const MapTool& tool, bool forIdX, int id, int min, int max) const {
        // Must come first: the lookups below rely on indexes inside the map, and its edge stops a
        // body like a wall.
        if (id < 0 || id > tool.GetMax(forIdX) || min < 0 || max > tool.GetMax(!forIdX)) return true;
        if (bossRoom && !bossRoom->IsSpanOn(forIdX, id, min, max)) return true;

        // The run table answers for the whole span at once. Single tiles are visited only when it
        // reports a closed one, which may still be a high wall or the ignored trap, or when
        // barricades count.
        const bool hasWalls = walls && !walls->IsSpanOn(forIdX, id, min, max);
        if (!hasWalls && !barricades) return false;
        for (int across = min; across <= max; ++across) {
            const int x = forIdX ? id : across;
            const int z = forIdX ? across : id;
            if ((hasWalls && IsWall(x, z)) || IsForeignBarricade(x, z)) return true;
        }
        return false;
    }

    // Reads walls without a null test, so it may be called only when hasWalls is true.
    bool IsWall(int x, int z) const {
        return !walls->IsOn(x, z) && (!lowOnly || lowOnly->IsOn(x, z)) && !(ignoredTrap && ignoredTrap->Contains(x, z));
    }

    // A barricade stops only bodies of another alliance. Without a board there is none to meet.
    bool IsForeignBarricade(int x, int z) const {
        const BarricadeRange* barricade = barricades ? (*barricades)(x, z) : nullptr;
        return barricade && barricade->allianceId != allianceId;
    }

    // Null means that no walls count, which leaves the map's edge, the boss room and barricades.
    const RunTable* walls = nullptr;
    const RunTable* lowOnly = nullptr;  // When set, a wall that is off here too is high, and does not count.
    const RunTable* bossRoom = nullptr;
    const BarricadeSet::Board* barricades = nullptr;
    // Exempts its tiles from walls only; the boss room and barricades still apply there.
    const TrapRange* ignoredTrap = nullptr;
    int allianceId = 0;
};

// When both slope flags are set, FloorSlope wins. If high walls are ignored on a layer that is not
// ground and FloorSlope is not set, no table is chosen and walls stays null.
void ChooseWalls(TileMap& map, TypedMap& layer, int hitCheckMask, Obstacles& obstacles) {
    const bool floorSlope = TileMap::IsFlagOn(hitCheckMask, TileMap::HitCheckFlag_FloorSlope);
    if (!TileMap::IsFlagOn(hitCheckMask, TileMap::HitCheckFlag_IgnoreHighWalls)) {
        const bool zeroFloorSlope = TileMap::IsFlagOn(hitCheckMask, TileMap::HitCheckFlag_ZeroFloorSlope);
        obstacles.walls = floorSlope       ? &layer.GetFloorSlopeLines()
                          : zeroFloorSlope ? &layer.GetZeroFloorSlopeLines()
                                           : &layer.GetLines();
    } else if (layer.GetMapType() == TypedMap::MapType::Ground) {
        // A tile closed on the ground map counts only where the air map is open, so walls that
        // reach into the air are passed over.
        obstacles.walls = &map.GetTypedMap(false).GetZeroFloorSlopeLines();
        obstacles.lowOnly = &map.GetTypedMap(true).GetZeroFloorSlopeLines();
    } else if (floorSlope) {
        // Leaves just the tiles that are closed with floor slopes but open without them.
        obstacles.walls = &layer.GetFloorSlopeLines();
        obstacles.lowOnly = &layer.GetZeroFloorSlopeLines();
    }
}

// Tests each column and row as the body's leading edges enter it.
bool WalkToWall(const MapTool& tool, const Obstacles& obstacles, const Vec3& start, const Vec3& delta, float radius,
                float& hitRatio, Vec3& hitNormalXZNorm) {
    const auto axis = [&](bool forIdX) {
        const float move = Along(forIdX, delta);
        const float edge = GridWalk::GetLeadingEdge(Along(forIdX, start), move, radius);
        const int id = tool.GetLooseTileIdForPos(forIdX, edge, move > 0.0f);
        // The next border lies at the start of the following tile when moving up, and at the start
        // of the current one when moving down: from tile 2 these are the starts of tiles 3 and 2.
        return GridWalk::Axis(id, tool.GetLooseTileIdForPos(forIdX, edge + move, move > 0.0f), edge, move,
                              tool.GetTileLen(forIdX), tool.GetTileStartPos(forIdX, move > 0.0f ? id + 1 : id));
    };
    GridWalk walk(axis(true), axis(false));
    // A start off the map counts as a hit with no progress. The normal is left as the caller set
    // it.
    if (!tool.IsTileInMap(walk.x.id, walk.z.id)) {
        hitRatio = 0.0f;
        return true;
    }

    while (walk.Advance()) {
        // The body's extent is taken at the moment of crossing, so the span across the move is the
        // one it covers right then.
        const IntRange body = tool.GetTileIdRange(start + delta * walk.t, radius);
        // The column is tested before the row, so a corner that blocks both reports the normal
        // along x.
        if (walk.x.crossed && obstacles.BlockSpan(tool, true, walk.x.id, body.min_z, body.max_z)) {
            hitRatio = walk.GetHitRatio();
            hitNormalXZNorm = Vec3(-walk.x.step, 0.0f, 0.0f);
            return true;
        }
        if (!walk.z.crossed) continue;
        // On crossing both boundaries at once, the row takes in the diagonal tile.
        const int widening = walk.x.crossed ? walk.x.step : 0;
        // With body tiles 3 to 4 and a step of 1 the row is tested from 3 to 5, with a step of -1
        // from 2 to 4. Without this, a body could slip diagonally between two closed tiles that
        // touch only at a corner.
        if (obstacles.BlockSpan(tool, false, walk.z.id, body.min_x + std::min(widening, 0),
                                body.max_x + std::max(widening, 0))) {
            hitRatio = walk.GetHitRatio();
            hitNormalXZNorm = Vec3(0.0f, 0.0f, -walk.z.step);
            return true;
        }
    }
    return false;
}

void Shorten(Vec3& delta, float hitRatio) {
    // A ratio of zero gives an exact zero vector.
    delta = hitRatio > 0.0f && !GeoMath::IsZero(delta) ? delta * hitRatio : kZero3;
}

int FlagIf(bool condition, int flag) {
    return condition ? flag : TileMap::HitCheckFlag_None;
}

}  // namespace

// On false, hitRatio is 1 and the normal is kForward, so callers can scale the move by the ratio
// without asking whether it hit.
bool TileMap::TryGetHitWall(bool overAir, const Vec3& start, const Vec3& delta, float radius,
                            const TrapRange* ignoredTrap, float& hitRatio, Vec3& hitNormalXZNorm, int hitCheckMask,
                            int barricadeAllianceId) {
    hitRatio = 1.0f;
    hitNormalXZNorm = kForward;
    // Very small bodies are tested at a minimum size.
    radius = std::max(radius, MinHitWallTestRadius);

    Obstacles obstacles{.ignoredTrap = ignoredTrap, .allianceId = barricadeAllianceId};
    if (IsFlagOn(hitCheckMask, HitCheckFlag_Barricades)) obstacles.barricades = _barricadeSet.GetBoard(false);
    if (IsFlagOn(hitCheckMask, HitCheckFlag_BossRoom)) {
        obstacles.bossRoom = _tool.GetBossRoomLines();
    } else if (!obstacles.barricades && IsInSameZone(overAir, start, delta, radius)) {
        return false;
    }
    ChooseWalls(*this, GetLayer(overAir, IsFlagOn(hitCheckMask, HitCheckFlag_NoTrap)), hitCheckMask, obstacles);
    return WalkToWall(_tool, obstacles, start, delta, radius, hitRatio, hitNormalXZNorm);
}

bool TileMap::IsBlocked(bool overAir, const Vec3& start, const Vec3& delta, float radius, const TrapRange* ignoredTrap,
                        int hitCheckMask) {
    float ratio;
    Vec3 normal;
    return TryGetHitWall(overAir, start, delta, radius, ignoredTrap, ratio, normal, hitCheckMask, 0);
}

bool TileMap::IsInSameZone(bool overAir, const Vec3& start, const Vec3& delta, float radius) {
    const Vec3 low = glm::min(start, start + delta) - radius;
    const Vec3 high = glm::max(start, start + delta) + radius;
    TypedMap& layer = GetTypedMap(overAir);
    // A box well inside the area of the last positive answer needs no tile lookup.
    if (layer.IsWellInsideLastShared(low.x, low.z, high.x, high.z)) return true;
    const IntRange swept = _tool.GetTileIdRange(low.x, high.x, low.z, high.z);
    return layer.IsInSameZone({swept.min_x, swept.min_z}, {swept.max_x, swept.max_z});
}

bool TileMap::DoesMoveHitWall_outRatioWithMask(bool overAir, const Vec3& start, const Vec3& delta, float radius,
                                               const TrapRange* ignoredTrap, float& hitRatio, Vec3& hitNormalXZNorm,
                                               int hitCheckMask, int barricadeAllianceId) {
    // The extra radius stops the body a little short of the wall instead of in contact with it.
    return TryGetHitWall(overAir, start, delta, radius + DistToWallToler, ignoredTrap, hitRatio, hitNormalXZNorm,
                         hitCheckMask, barricadeAllianceId);
}

bool TileMap::DoesMoveHitWall_withMask(bool overAir, const Vec3& start, float radius, const TrapRange* ignoredTrap,
                                       Vec3& delta, int hitCheckMask, int barricadeAllianceId) {
    float ratio;
    Vec3 normal;
    const bool hit = DoesMoveHitWall_outRatioWithMask(overAir, start, delta, radius, ignoredTrap, ratio, normal,
                                                      hitCheckMask, barricadeAllianceId);
    // Without a hit, delta keeps its full length.
    if (hit) Shorten(delta, ratio);
    return hit;
}

bool TileMap::DoesMoveHitWall(bool overAir, const Vec3& start, float radius, bool checkBossRoom, bool ignoreStartTiles,
                              Vec3& delta, const TrapRange* ignoredTrap, bool checkBarricades) {
    const int mask = FlagIf(checkBossRoom, HitCheckFlag_BossRoom) |
                     FlagIf(ignoreStartTiles, HitCheckFlag_IgnoreStartTiles) |
                     FlagIf(checkBarricades, HitCheckFlag_Barricades);
    return DoesMoveHitWall_withMask(overAir, start, radius, ignoredTrap, delta, mask, 0);
}

bool TileMap::DoesAirborneHitWall(bool overAir, const Vec3& start, float radius, bool checkBossRoom, Vec3& delta,
                                  const Setting::FloorInfo* floorLimit) {
    float ratio;
    // In defense mode a high floor in the way settles the answer, and the wall test is skipped.
    if (_defenseMode && TryGetHitHighFloor(start, delta, radius + DistToWallToler, floorLimit, ratio)) {
        Shorten(delta, ratio);
        return true;
    }
    const int mask = HitCheckFlag_IgnoreStartTiles | HitCheckFlag_Barricades |
                     FlagIf(checkBossRoom, HitCheckFlag_BossRoom) | FlagIf(_defenseMode, HitCheckFlag_ZeroFloorSlope);
    return DoesMoveHitWall_withMask(overAir, start, radius, nullptr, delta, mask, 0);
}

bool TileMap::DoesLeapAtkHitWall(bool overAir, const Vec3& start, float radius, bool checkBossRoom, const TrapRange*,
                                 Vec3& delta, const Setting::FloorInfo* floorLimit) {
    return DoesAirborneHitWall(overAir, start, radius, checkBossRoom, delta, floorLimit);
}

bool TileMap::DoesMissileHitWall(const Vec3& start, const Vec3& delta, float radius, const TrapRange* throwTrap,
                                 const TrapRange* targetTrap, float& hitRatio, const Setting::FloorInfo* floorLimit) {
    int mask = FlagIf(throwTrap, HitCheckFlag_IgnoreStartTiles);
    float floorRatio = 0.0f;
    // Meeting a high floor is not yet a hit: it selects the walls with floor slopes, and one of
    // those must be met too. A wall ratio of 0.4 and a floor ratio of 0.55 then give 0.55.
    const bool floorHit = _defenseMode && TryGetHitHighFloor(start, delta, radius, floorLimit, floorRatio);
    if (_defenseMode) {
        mask |= FlagIf(throwTrap || targetTrap, HitCheckFlag_NoTrap) |
                (floorHit ? HitCheckFlag_FloorSlope : HitCheckFlag_ZeroFloorSlope);
    } else {
        mask |= FlagIf(targetTrap, HitCheckFlag_IgnoreHighWalls);
    }

    Vec3 normal;
    if (!TryGetHitWall(true, start, delta, radius, nullptr, hitRatio, normal, mask, 0)) return false;
    // The floor edge's strip of wall lies a tile before the cliff; the missile flies on to the cliff itself.
    if (floorHit) hitRatio = std::max(hitRatio, floorRatio);
    return true;
}

Vec3 TileMap::GetLineOfSightDelta(const Vec3& start, const Vec3& end, float radius, bool& endInRadius) {
    // Stops where the body's rim reaches the end: a distance of 5 with radius 0.5 gives a delta
    // 4.5 long. A gap of zero or less returns early, which also avoids taking a direction from two
    // equal points.
    const float gap = LengthXZ(end - start) - radius;
    endInRadius = gap <= 0.0f;
    return endInRadius ? kZero3 : GeoMath::DirXZ(end - start) * gap;
}

bool TileMap::HasLineOfSight(bool overAir, const Vec3& start, const Vec3& end, float radius, const TrapRange* startTrap,
                             const TrapRange* targetTrap, bool withFloorSlope, bool canLowerFloors) {
    bool endInRadius;
    const Vec3 delta = GetLineOfSightDelta(start, end, radius, endInRadius);
    if (endInRadius) return true;

    int mask = FlagIf(startTrap, HitCheckFlag_IgnoreStartTiles) |
               FlagIf(_defenseMode ? startTrap : targetTrap, HitCheckFlag_IgnoreHighWalls);
    if (_defenseMode) {
        float ratio;
        // True only when lowering is allowed and no floor too high for the start's own floor lies
        // in the way. It then takes precedence over withFloorSlope.
        const bool looksDown = canLowerFloors && !TryGetHitHighFloor(start, delta, radius, ratio);
        mask |= HitCheckFlag_NoTrap |
                (looksDown ? HitCheckFlag_ZeroFloorSlope : FlagIf(withFloorSlope, HitCheckFlag_FloorSlope));
    }
    return !IsBlocked(overAir, start, delta, radius, nullptr, mask);
}

bool TileMap::HasStraightMoveLine(bool overAir, const Vec3& start, const Vec3& end, float radius,
                                  const TrapRange* startTrap, const TrapRange* targetTrap) {
    bool endInRadius;
    const Vec3 delta = GetLineOfSightDelta(start, end, radius, endInRadius);
    // The length comes from the plain radius, but the test uses the widened one, as real moves do.
    // The target trap's own tiles do not block.
    return endInRadius || !IsBlocked(overAir, start, delta, radius + DistToWallToler, targetTrap,
                                     FlagIf(startTrap, HitCheckFlag_IgnoreStartTiles));
}

bool TileMap::TryGetHitHighFloor(const Vec3& start, const Vec3& delta, float radius,
                                 const Setting::FloorInfo* floorLimit, float& hitRatio) const {
    hitRatio = 0.0f;
    // Outside defense mode this returns true with a ratio of 0, so callers check _defenseMode
    // before they read the result as a hit.
    return !_defenseMode ||
           _tool.TryGetHitHighFloor(start, delta, std::max(radius, MinHitWallTestRadius), floorLimit, hitRatio);
}

bool TileMap::TryGetHitHighFloor(const Vec3& start, const Vec3& delta, float radius, float& hitRatio) const {
    // The floor under the start serves as the limit.
    return TryGetHitHighFloor(start, delta, radius, GetFloorInfo(start), hitRatio);
}

}  // namespace Ostrevan::Ingame::Model
