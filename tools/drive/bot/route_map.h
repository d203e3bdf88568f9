#pragma once

#include <optional>
#include <vector>

#include "battle/model/common/model_fwd.h"
#include "core/array_2d.h"
#include "engine/math/math.h"

namespace Ostrevan::Driving {

// The cheapest way from the leader to every tile, through open portals and around what hurts or blocks.
// Costs are roughly the distance walked.
class RouteMap {
public:
    struct Tile {
        int x = -1;
        int z = -1;
        bool operator==(const Tile&) const = default;
    };
    struct Route {
        Tile end;
        float cost = 0;
    };
    struct Portal {
        Vec3 entry;
        float radius = 0;
        Vec3 exit;
    };

    void Measure(Ingame::Model::Unit& leader, const std::vector<Portal>& openPortals);
    // The best tile within `reach` of a place; none when no such tile can be walked to.
    std::optional<Route> Find(const Vec3& pos, float reach) const;
    // The point to walk straight at now, to follow a route; none once the leader stands at its end.
    std::optional<Vec3> NextWaypoint(Ingame::Model::Unit& leader, const Route& route) const;

private:
    struct Cell {
        bool walkable = false;
        float toll = 0;
        int portal = -1;
        float cost = kFloatMax;
        Tile from;
    };

    Tile TileAt(const Vec3& pos) const;
    Vec3 CenterOf(Tile tile) const;
    Cell& At(Tile tile) { return _cells(tile.x, tile.z); }
    const Cell& At(Tile tile) const { return _cells(tile.x, tile.z); }
    bool IsWalkable(int x, int z) const { return _cells.Contains(x, z) && _cells(x, z).walkable; }
    template <class Visit>
    void ForEachTileNear(const Vec3& pos, float radius, Visit visit) const;
    void ReadGround(int worldMask);
    void ChargeForObjects();
    void Flood(Tile start);

    Array2D<Cell> _cells;
    std::vector<Portal> _portals;
    Vec3 _origin{};
    Vec3 _tileSize{1};
};

}  // namespace Ostrevan::Driving
