/*
 * Picks a place beside a trap's footprint by testing candidates in a fixed order and returning the
 * first whose tile is open. FindAny classes the mover on each axis as low, high or level and
 * chooses an order of faces and corners; Find turns each of these into one or three places for
 * GetFirstWalkable to test. The result is nullopt when all of them are closed.
 */
#include "battle/model/tilemap/to_trap_move_pos_finder.h"

#include "battle/model/tilemap/tile_map.h"

namespace Ostrevan::Ingame::Model {

// With a footprint of 0 ~ 10 and a margin of 1, an axis has its inner bounds at 1 and 9 and its
// outer ones at -1 and 11.
ToTrapMovePosFinder::ToTrapMovePosFinder(const MapTool& tool, const BoolGrid& onOff, const Vec3& startPos, float radius,
                                         const TrapRange& targetTrap)
    : _tool(tool),
      _onOff(onOff),
      _x(startPos.x, targetTrap.posMin_x, targetTrap.posMax_x, radius + TileMap::DistToWallToler),
      _z(startPos.z, targetTrap.posMin_z, targetTrap.posMax_z, radius + TileMap::DistToWallToler) {}

// Each order goes round the footprint from the mover's side to the opposite one, the nearer way first.
std::optional<Vec3> ToTrapMovePosFinder::FindAny() const {
    const int x = _x.GetSide();
    const int z = _z.GetSide();
    if (z == 0) {
        const int near = _z.GetNearSide();
        return FindFirst(
            {{x, 0, true}, {x, near}, {x, -near}, {0, near}, {0, -near}, {-x, near}, {-x, -near}, {-x, 0, true}});
    }
    if (x == 0) {
        const int near = _x.GetNearSide();
        return FindFirst(
            {{0, z, true}, {near, z}, {-near, z}, {near, 0}, {-near, 0}, {near, -z}, {-near, -z}, {0, -z, true}});
    }
    // The axis with the smaller gap is closed first: a mover 1 short on x and 3 short on z tries
    // the z face before the x face, as it gets level with that one sooner.
    if (DoesTryToX(x, z)) return FindFirst({{x, z}, {0, z}, {x, 0}, {-x, z}, {x, -z}, {-x, 0}, {0, -z}, {-x, -z}});
    return FindFirst({{x, z}, {x, 0}, {0, z}, {x, -z}, {-x, z}, {0, -z}, {-x, 0}, {-x, -z}});
}

std::optional<Vec3> ToTrapMovePosFinder::FindFirst(std::initializer_list<Approach> approaches) const {
    for (const Approach& approach : approaches) {
        if (const std::optional<Vec3> place = Find(approach)) return place;
    }
    return std::nullopt;
}

std::optional<Vec3> ToTrapMovePosFinder::Find(const Approach& approach) const {
    const auto outside = [&](const Axis& axis, int side) {
        if (side != 0) return axis.GetOuter(side);
        return approach.levelWithStart ? axis.start : axis.GetCenter();
    };
    const Vec3 outer(outside(_x, approach.side_x), 0.0f, outside(_z, approach.side_z));
    if (approach.side_x == 0 || approach.side_z == 0) return GetFirstWalkable({outer});

    const Vec3 onFace_z(_x.GetInner(approach.side_x), 0.0f, outer.z);
    const Vec3 onFace_x(outer.x, 0.0f, _z.GetInner(approach.side_z));
    // A corner offers the adjoining ends of its two faces before the corner point itself.
    if (DoesTryToX(approach.side_x, approach.side_z)) return GetFirstWalkable({onFace_z, onFace_x, outer});
    return GetFirstWalkable({onFace_x, onFace_z, outer});
}

std::optional<Vec3> ToTrapMovePosFinder::GetFirstWalkable(std::initializer_list<Vec3> places) const {
    for (const Vec3& place : places) {
        // The tile under the place alone decides, and the place returned has height 0.
        const TileId tile = _tool.GetValidTileIdForPos(place);
        if (_onOff(tile.x, tile.z)) return place;
    }
    return std::nullopt;
}

}  // namespace Ostrevan::Ingame::Model
