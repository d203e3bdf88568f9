/*
 * Lays a grid over the ground, prices its tiles and floods it from the leader's tile, so that each
 * tile reached knows its lowest cost and the tile it was entered from. Measure does all this and
 * has to come first; Find and NextWaypoint only read the result. Find picks an end tile near a
 * place, and NextWaypoint follows the links back from it to choose the point to walk at. A route
 * belongs to the grid it was found in.
 */
#include "drive/bot/route_map.h"

#include <queue>
#include <tuple>

#include "battle/model/common/model_handler.h"
#include "battle/model/tilemap/tile_grid.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Driving {

using namespace Ingame;
using namespace Ingame::Model;

namespace {

// Tolls, as the detour that is worth making to avoid a tile.
constexpr float kEdgeToll = 0.6f;
constexpr float kHazardToll = 8;
// Tolls are paid per tile entered, so crossing two such tiles adds 50 to the distance walked.
constexpr float kBlockerToll = 25;
constexpr float kHazardMargin = 1;
constexpr size_t kLookAheadTiles = 4;

}  // namespace

// Places off the map fall on the nearest border tile, so the result is a valid index whenever the
// grid is not empty.
RouteMap::Tile RouteMap::TileAt(const Vec3& pos) const {
    const Vec3 at = (pos - _origin) / _tileSize;
    return {Clamp(FloorToInt(at.x), 0, _cells.sizeX() - 1), Clamp(FloorToInt(at.z), 0, _cells.sizeZ() - 1)};
}

Vec3 RouteMap::CenterOf(Tile tile) const {
    return _origin + Vec3(tile.x + 0.5f, 0, tile.z + 0.5f) * _tileSize;
}

template <class Visit>
void RouteMap::ForEachTileNear(const Vec3& pos, float radius, Visit visit) const {
    const Tile own = TileAt(pos);
    const Tile low = TileAt(pos - Vec3(radius));
    const Tile high = TileAt(pos + Vec3(radius));
    for (Tile tile = low; tile.x <= high.x; ++tile.x) {
        for (tile.z = low.z; tile.z <= high.z; ++tile.z) {
            // The tile that holds the place counts even when its centre lies outside the radius,
            // so a very small object still marks one tile.
            if (tile == own || LengthXZ(CenterOf(tile) - pos) <= radius) visit(tile);
        }
    }
}

// The order matters: ReadGround replaces the cells and with them all earlier costs, and Flood
// needs the tolls and portals in place.
void RouteMap::Measure(Unit& leader, const std::vector<Portal>& openPortals) {
    ReadGround(leader.GetWorldMask());
    if (_cells.empty()) return;
    ChargeForObjects();
    _portals = openPortals;
    // Where two portals overlap, the later one keeps the tile.
    for (int i = 0; i < std::ssize(_portals); ++i) {
        ForEachTileNear(_portals[i].entry, _portals[i].radius, [&](Tile tile) { At(tile).portal = i; });
    }
    Flood(TileAt(leader.GetPhy()->GetRootPos()));
}

void RouteMap::ReadGround(int worldMask) {
    IModelHandler& model = *ModelHandler::instance();
    const BoolGrid* ground = model.GetGroundOnOff(worldMask);
    // Without ground the grid is empty, so the loops below do not run and isGround never follows
    // the null pointer.
    _cells = ground ? Array2D<Cell>(ground->sizeX(), ground->sizeZ()) : Array2D<Cell>();
    // The id also serves as y, which makes the tile size 1 in y, so that TileAt does not divide by
    // zero there.
    const auto corner = [&](int id) {
        return Vec3(model.GetTileStartPos(worldMask, true, id), id, model.GetTileStartPos(worldMask, false, id));
    };
    _origin = corner(0);
    _tileSize = corner(1) - _origin;

    const auto isGround = [&](int x, int z) { return ground->Contains(x, z) && (*ground)(x, z); };
    for (int x = 0; x < _cells.sizeX(); ++x) {
        for (int z = 0; z < _cells.sizeZ(); ++z) {
            _cells(x, z).walkable = isGround(x, z);
            // Tiles beyond the grid count as no ground, so the map's outer rim pays the edge toll
            // too. Diagonal neighbours are not asked.
            const bool inside = isGround(x - 1, z) && isGround(x + 1, z) && isGround(x, z - 1) && isGround(x, z + 1);
            _cells(x, z).toll = inside ? 0 : kEdgeToll;
        }
    }
}

// Only a gate is forbidden outright: a barricade can be broken, and a trap may guard the only way.
void RouteMap::ChargeForObjects() {
    for (const Team* team : LastToFirst(ModelHandler::instance()->GetTeams())) {
        for (const Unit* unit : LastToFirst(team->GetUnits())) {
            if (!unit->IsFlagOn(UnitFlag::Inborn_NoMove) || unit->IsFlagOn(UnitFlag::State_Die)) continue;
            const UnitPhy& phy = *unit->GetPhy();
            const auto charge = [&](float radius, float toll) {
                ForEachTileNear(phy.GetRootPos(), radius, [&](Tile tile) { At(tile).toll += toll; });
            };
            if (team->IsMonster() && unit->IsTrap()) charge(phy.GetBoundingRadius() + kHazardMargin, kHazardToll);
            if (unit->GetBarricade() && unit->IsFlagOn(UnitFlag::Inborn_MapObject)) {
                ForEachTileNear(phy.GetRootPos(), phy.GetBoundingRadius(),
                                [&](Tile tile) { At(tile).walkable = false; });
            }
            // Tolls add up: a monster trap with a barricade costs 8 + 25 = 33 on the tiles within
            // its bounding radius.
            if (!unit->IsTrap() || unit->GetBarricade()) charge(phy.GetBoundingRadius(), kBlockerToll);
        }
    }
}

void RouteMap::Flood(Tile start) {
    using Entry = std::tuple<float, int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // Does not ask whether the tile is walkable, so the flood can start from wherever the leader
    // stands. Refusing equal costs keeps it from going round in circles.
    const auto reach = [&](Tile tile, Tile from, float cost) {
        if (cost >= At(tile).cost) return;
        At(tile).cost = cost;
        At(tile).from = from;
        open.emplace(cost, tile.x, tile.z);
    };
    reach(start, {}, 0);

    while (!open.empty()) {
        const auto [cost, x, z] = open.top();
        open.pop();
        const Tile tile{x, z};
        const Cell& cell = At(tile);
        // A tile can be queued more than once. If it was queued at 5 and then at 3, the 3 is
        // handled first and the 5 is dropped here.
        if (cost > cell.cost) continue;
        if (cell.portal >= 0) {
            // Passing through costs a flat 1, however far away the exit is.
            reach(TileAt(_portals[cell.portal].exit), tile, cost + 1);
            // Whoever walks into a portal is taken; only the one that the leader stands in can be walked out of.
            if (cell.portal != At(start).portal) continue;
        }
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                // A diagonal step needs both tiles beside it to be walkable, or the leader would
                // catch on the corner.
                const bool cutsCorner = dx != 0 && dz != 0 && !(IsWalkable(x + dx, z) && IsWalkable(x, z + dz));
                if (cutsCorner || !IsWalkable(x + dx, z + dz)) continue;
                const Tile next{x + dx, z + dz};
                reach(next, tile, cost + LengthXZ(Vec3(dx, 0, dz) * _tileSize) + At(next).toll);
            }
        }
    }
}

std::optional<RouteMap::Route> RouteMap::Find(const Vec3& pos, float reach) const {
    if (_cells.empty()) return std::nullopt;
    std::optional<Route> best;
    ForEachTileNear(pos, reach, [&](Tile tile) {
        if (At(tile).cost == kFloatMax) return;
        // Weighing the gap above the walk picks a tile beside the place, rather than one behind a thin wall.
        const float cost = At(tile).cost + 2 * LengthXZ(CenterOf(tile) - pos);
        // A tile of cost 10 that lies 1 away scores 12 and beats one of cost 9 that lies 2 away,
        // at 13. The route's cost includes this gap.
        if (!best || cost < best->cost) best = Route{tile, cost};
    });
    return best;
}

std::optional<Vec3> RouteMap::NextWaypoint(Unit& leader, const Route& route) const {
    std::vector<Tile> tiles;
    // Flood gives the start tile a default Tile as its origin, and that ends the chain.
    for (Tile tile = route.end; tile != Tile{}; tile = At(tile).from) tiles.push_back(tile);
    std::ranges::reverse(tiles);

    // The leader has walked on since the measuring.
    const UnitPhy& phy = *leader.GetPhy();
    const auto here = std::ranges::find(tiles, TileAt(phy.GetRootPos()));
    // If the leader stands on none of the route's tiles, the route stays whole.
    if (here != tiles.end()) tiles.erase(tiles.begin(), here);

    std::optional<Vec3> waypoint;
    for (size_t i = 1; i < std::min(tiles.size(), kLookAheadTiles + 1); ++i) {
        const int portal = At(tiles[i - 1]).portal;
        // The exit cannot be walked to from here, so the leader is sent into the portal's entry
        // instead.
        if (portal >= 0 && tiles[i] == TileAt(_portals[portal].exit)) return _portals[portal].entry;
        const Vec3 next = CenterOf(tiles[i]);
        // Cutting a corner must not lead through what the route went round.
        const bool isShortcutSafe =
            At(TileAt((phy.GetRootPos() + next) / 2.0f)).toll <= std::max(At(tiles[i]).toll, kEdgeToll);
        // The first tile is taken untested, as the flood stepped there directly. Farther ones need
        // a clear line and a cheap midpoint: a toll of 8 halfway to a tile without toll exceeds
        // 0.6, and the previous waypoint stands.
        if (i > 1 &&
            !(isShortcutSafe && ModelHandler::instance()->HasStraightMoveLine(leader.GetWorldMask(),
                                                                              /*overAir=*/false, phy.GetRootPos(), next,
                                                                              phy.GetBodyRadius(), nullptr, nullptr)))
            break;
        waypoint = next;
    }
    return waypoint;
}

}  // namespace Ostrevan::Driving
