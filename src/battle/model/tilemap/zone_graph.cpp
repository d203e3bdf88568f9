/*
 * Turns the rectangles of a ZoneCover into zones joined by links both ways, and answers which
 * zones hold a tile and which link leads towards a destination. MakeZones must run first; raising
 * `_build` makes the tile lists and the remembered shared zone stale without touching them.
 * Questions go from a tile to its zones, and from a destination zone to its table of paths, each
 * worked out on first use. Zone and link ids are positions in `_zones` and `_links`, so they mean
 * nothing after another build.
 */
#include "battle/model/tilemap/zone_graph.h"

#include <fmt/format.h>
#include <algorithm>

#include "battle/model/tilemap/map_tool.h"

namespace Ostrevan::Ingame::Model {
namespace {

// Charged for every link, so that of two equally long paths the one through fewer zones wins.
constexpr float kLinkCost = 0.01f;

// Orders the zones of a tile: those that hold it off their border by its depth in them, then the rest by size.
std::pair<bool, int> GetRoominess(const TileZone& zone, int x, int z) {
    // Tile (5, 5) in a zone of x 3 to 10 and z 4 to 9 gives {true, 1}. On a border, spans of 3 and
    // 4 give {false, 25}.
    const int depth = std::min({x - zone.min_x, zone.max_x - x, z - zone.min_z, zone.max_z - z});
    if (depth > 0) return {true, depth};
    const int width = zone.max_x - zone.min_x;
    const int length = zone.max_z - zone.min_z;
    return {false, width * width + length * length};
}

// Negative when the position lies outside the zone.
float GetDepth(const TileZone& zone, const Vec3& pos) {
    return std::min({zone.posMax_z - pos.z, pos.z - zone.posMin_z, zone.posMax_x - pos.x, pos.x - zone.posMin_x});
}

}  // namespace

bool TileZone::CheckPaths(int zoneCount) {
    // Tables are blanked here and not in MakeZones, so a zone that is never a destination costs
    // nothing.
    if (!hasPaths) pathFrom.assign(zoneCount, Path{});
    return hasPaths;
}

void TileZone::DumpZone(std::string& sb, const Setting::MapSetting& mapSetting) const {
    sb += fmt::format("<{}> ", id);
    DumpTileRange(sb, mapSetting);
}

void ZoneGraph::MakeZones(const BoolGrid& onOff, const RunTable& lines) {
    ++_build;
    _tileZones.clear();
    // Tiles are listed as units first step on them, which must not allocate. Few lie in more than two zones.
    _tileZones.reserve(2 * static_cast<size_t>(onOff.sizeX() * onOff.sizeZ()));
    if (_tileToZones.empty()) _tileToZones = Array2D<ZoneList>(onOff.sizeX(), onOff.sizeZ());

    const std::vector<IntRange>& ranges = _cover.Make(onOff, lines);
    _zoneCount = static_cast<int>(ranges.size());
    if (_zones.size() < ranges.size()) _zones.resize(ranges.size());
    for (int id = 0; id < _zoneCount; ++id) {
        TileZone& zone = _zones[id];
        zone.SetRange(ranges[id]);
        zone.id = id;
        zone.posMin_x = _tool.GetTileStartPos(true, zone.min_x);
        // The far edge is where the next tile starts: a zone whose last tile is 4 ends at the
        // start of tile 5.
        zone.posMax_x = _tool.GetTileStartPos(true, zone.max_x + 1);
        zone.posMin_z = _tool.GetTileStartPos(false, zone.min_z);
        zone.posMax_z = _tool.GetTileStartPos(false, zone.max_z + 1);
        // A reused zone may still hold a table from an older build.
        zone.hasPaths = false;
    }
    MakeBiLinks();
}

void ZoneGraph::MakeBiLinks() {
    _links.clear();
    for (int outer = _zoneCount - 1; outer > 0; --outer) {
        const IntRange zone = _zones[outer];
        for (const int inner : _cover.GetEarlierOverlaps(outer)) {
            const IntRange shared = zone.Intersect(_zones[inner]);
            // An id must equal its index in `_links`. If zones 2 and 1 are the first pair, link 0
            // leads out of 2 into 1 and link 1 leads back.
            const int id = static_cast<int>(_links.size());
            _links.push_back({shared, id, outer, inner});
            _links.push_back({shared, id + 1, inner, outer});
        }
    }
}

std::span<TileZone* const> ZoneGraph::GetTileToZones(int x, int z) {
    if (!_tileToZones.Contains(x, z)) return {};
    const ZoneList& list = _tileToZones(x, z);
    // Fills the entry that `list` refers to, so the values read next are the new ones.
    if (list.build != _build) ListZonesOfTile(x, z);
    return std::span(_tileZones).subspan(list.start, list.count);
}

// The list is the losers of each comparison and then the winner, read backwards.
void ZoneGraph::ListZonesOfTile(int x, int z) {
    const int start = static_cast<int>(_tileZones.size());
    TileZone* best = nullptr;
    for (int id = _zoneCount - 1; id >= 0; --id) {
        TileZone* zone = &_zones[id];
        if (!zone->Contains(x, z)) continue;
        // With depths 1, 3 and 2 for zones 2, 1 and 0, the list grows as 2, 0, 1 and ends up as 1,
        // 0, 2. Only the front is ranked, and on a tie the higher id stays best.
        if (!best || GetRoominess(*zone, x, z) > GetRoominess(*best, x, z)) std::swap(zone, best);
        if (zone) _tileZones.push_back(zone);
    }
    if (best) _tileZones.push_back(best);
    std::reverse(_tileZones.begin() + start, _tileZones.end());
    _tileToZones(x, z) = {_build, start, static_cast<int>(_tileZones.size()) - start};
}

TileZone* ZoneGraph::GetBestZone(int x, int z) {
    const auto zones = GetTileToZones(x, z);
    return zones.empty() ? nullptr : zones.front();
}

TileZone* ZoneGraph::GetMaxLandableZone(const Vec3& pos) {
    const auto [x, z] = _tool.GetValidTileIdForPos(pos);
    // The neighbours on the lower sides may lie outside the grid, where GetTileToZones gives an
    // empty list.
    for (const TileId tile : {TileId{x, z}, {x - 1, z}, {x - 1, z - 1}, {x, z - 1}}) {
        if (TileZone* zone = GetBestZone(tile.x, tile.z)) return zone;
    }
    return nullptr;
}

TileZone* ZoneGraph::GetMaxLandableZone(const Vec3& pivot, const Vec3& offset, const TrapRange* pivotTrap) {
    TileZone* zone = nullptr;
    if (pivotTrap && std::abs(offset.x) > MapTool::FloatToler) {
        // A footprint of x 4 to 6 and z 2 to 5 with a positive x offset asks for tile (7, 3). The
        // z side is tried only if this finds nothing.
        const int beside = offset.x > 0.0f ? pivotTrap->max_x + 1 : pivotTrap->min_x - 1;
        zone = GetBestZone(beside, (pivotTrap->min_z + pivotTrap->max_z) >> 1);
    }
    if (!zone && pivotTrap && std::abs(offset.z) > MapTool::FloatToler) {
        const int beside = offset.z > 0.0f ? pivotTrap->max_z + 1 : pivotTrap->min_z - 1;
        zone = GetBestZone((pivotTrap->min_x + pivotTrap->max_x) >> 1, beside);
    }
    return zone ? zone : GetMaxLandableZone(pivot);
}

TileZone* ZoneGraph::FindSharedZone(TileId tile1, TileId tile2) {
    for (TileZone* zone : GetTileToZones(tile1.x, tile1.z)) {
        if (zone->Contains(tile2.x, tile2.z)) return zone;
    }
    return nullptr;
}

// A zone that holds both tiles is among the first tile's zones, so the one remembered answers as a search would.
bool ZoneGraph::IsInSameZone(TileId tile1, TileId tile2) {
    if (_lastSharedBuild == _build && _lastShared.Contains(tile1.x, tile1.z) && _lastShared.Contains(tile2.x, tile2.z))
        return true;
    const TileZone* zone = FindSharedZone(tile1, tile2);
    if (!zone) return false;
    // Copied as a plain range, so the quick test above needs no pointer into `_zones`. A failed
    // search has returned by now and leaves the last answer in place.
    _lastShared = *zone;
    // A sixteenth of a tile is far more than a position's rounding on any map, and little of a zone.
    const float marginX = _tool.GetTileLen(true) / 16;
    const float marginZ = _tool.GetTileLen(false) / 16;
    _lastSharedInner[0] = zone->posMin_x + marginX;
    _lastSharedInner[1] = zone->posMin_z + marginZ;
    _lastSharedInner[2] = zone->posMax_x - marginX;
    _lastSharedInner[3] = zone->posMax_z - marginZ;
    _lastSharedBuild = _build;
    return true;
}

TileZone* ZoneGraph::GetTileToPathZone(TileId tile, const Vec3& pos) {
    TileZone* deepest = nullptr;
    for (TileZone* zone : GetTileToZones(tile.x, tile.z)) {
        // Must be strictly deeper, so on a tie the zone listed earlier stays.
        if (!deepest || GetDepth(*zone, pos) > GetDepth(*deepest, pos)) deepest = zone;
    }
    return deepest;
}

void ZoneGraph::UpdatePathsToZone(TileZone& dstZone) {
    if (dstZone.CheckPaths(_zoneCount)) return;
    // An existing path without a first link marks the destination itself, where the sweeps start.
    dstZone.pathFrom[dstZone.id] = {.exists = true, .dist = 0.0f};
    _pathDirty.assign(_zoneCount, false);
    _pathDirty[dstZone.id] = true;
    while (UpdateZoneToZonePaths(dstZone)) std::swap(_pathDirty, _nextPathDirty);
    dstZone.hasPaths = true;
}

// One sweep: every zone whose path changed in the last sweep offers that path to its neighbours.
bool ZoneGraph::UpdateZoneToZonePaths(TileZone& dstZone) {
    _nextPathDirty.assign(_zoneCount, false);
    bool changed = false;
    for (auto link = _links.rbegin(); link != _links.rend(); ++link) {
        if (!_pathDirty[link->intoZoneId]) continue;
        const TileZone::Path& onward = dstZone.pathFrom[link->intoZoneId];
        TileZone::Path& path = dstZone.pathFrom[link->outZoneId];
        // The link leads straight into the destination, so the way costs 0 and no later offer
        // beats it.
        if (onward.firstLinkId < 0) {
            path = {true, link->id, link->id, 0.0f};
        } else {
            // Distances run from link to link and leave out both ends. If the next zone touches
            // the destination, 3 units give 3.01, and a further 2 units one zone back give 5.02.
            const float dist = _tool.GetRangeDist(*link, _links[onward.firstLinkId]) + onward.dist + kLinkCost;
            if (path.dist <= dist) continue;
            path = {true, link->id, onward.finalLinkId, dist};
        }
        _nextPathDirty[link->outZoneId] = true;
        changed = true;
    }
    return changed;
}

bool ZoneGraph::HasPath(const TileZone& startZone, TileZone& dstZone) {
    UpdatePathsToZone(dstZone);
    return dstZone.pathFrom[startZone.id].exists;
}

bool ZoneGraph::HasPath(const Vec3& startPos, const Vec3& dstPos, TileId start, TileId dst) {
    TileZone* startZone;
    TileZone* dstZone;
    return TryGetMinDistPath(startPos, dstPos, start, dst, startZone, dstZone);
}

bool ZoneGraph::TryGetMinDistPath(const Vec3& startPos, const Vec3& dstPos, TileId start, TileId dst,
                                  TileZone*& pathStartZone, TileZone*& pathDstZone) {
    pathStartZone = GetTileToPathZone(start, startPos);
    pathDstZone = GetTileToPathZone(dst, dstPos);
    if (pathStartZone && pathDstZone && HasPath(*pathStartZone, *pathDstZone)) return true;
    // Callers get both zones or neither.
    pathStartZone = pathDstZone = nullptr;
    return false;
}

const TileLink* ZoneGraph::GetFirstLink(const TileZone& startZone, TileZone& dstZone) {
    UpdatePathsToZone(dstZone);
    // Also null when both are the same zone; HasPath tells that from having no path.
    const int linkId = dstZone.pathFrom[startZone.id].firstLinkId;
    return linkId < 0 ? nullptr : &_links[linkId];
}

}  // namespace Ostrevan::Ingame::Model
