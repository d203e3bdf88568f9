#pragma once

#include <span>
#include <vector>

#include "battle/model/tilemap/zone_cover.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

class MapTool;

// A rectangle of walkable tiles, inside which a mover can go straight. As a destination it also keeps the way to
// it from every other zone.
struct TileZone : IntRange {
    // The way from one start zone.
    struct Path {
        bool exists = false;
        int firstLinkId = -1;
        int finalLinkId = -1;
        float dist = kFloatMax;
    };

    // Whether the paths are valid; when they are not, they are blank.
    bool CheckPaths(int zoneCount);
    void DumpZone(std::string& sb, const Setting::MapSetting& mapSetting) const;

    int id = 0;
    float posMin_x = 0.0f;
    float posMax_x = 0.0f;
    float posMin_z = 0.0f;
    float posMax_z = 0.0f;
    bool hasPaths = false;
    std::vector<Path> pathFrom;  // By the id of the start zone.
};

// The tiles that two zones share, as a one-way passage between them.
struct TileLink : IntRange {
    int id = 0;
    int outZoneId = 0;
    int intoZoneId = 0;
};

// The navigation graph of one layer.
//
// Overlapping rectangles cover the walkable tiles, and two that share a tile are linked. Every tile change rebuilds
// the graph whole, often several times a second, so a build does only what it must: the zones of a tile and the
// paths to a destination are worked out when first asked for, and all storage is kept from build to build.
// Zones and lists stay valid until the next build.
class ZoneGraph {
public:
    explicit ZoneGraph(const MapTool& tool) : _tool(tool) {}

    void MakeZones(const BoolGrid& onOff, const RunTable& lines);

    std::span<const TileZone> GetZones() const { return {_zones.data(), static_cast<size_t>(_zoneCount)}; }
    std::span<const TileLink> GetLinks() const { return _links; }
    // None for an id that names no zone.
    TileZone* GetZone(int id) { return id >= 0 && id < _zoneCount ? &_zones[id] : nullptr; }

    // The zones that hold a tile, the roomiest around it first. Valid until the next question about another tile.
    std::span<TileZone* const> GetTileToZones(int x, int z);
    // The roomiest zone under a position, or beside it.
    TileZone* GetMaxLandableZone(const Vec3& pos);
    // The same for a pivot that is a trap: the zone beside its footprint, on the side of the offset.
    TileZone* GetMaxLandableZone(const Vec3& pivot, const Vec3& offset, const TrapRange* pivotTrap);
    // The first zone that holds both tiles, or none.
    TileZone* FindSharedZone(TileId tile1, TileId tile2);
    // Whether some zone holds both tiles. Most questions come in neighbourly runs, from the moves and shoves of one
    // crowd, so the zone that answered the last one is asked first.
    bool IsInSameZone(TileId tile1, TileId tile2);
    // Whether a box of positions lies so far inside the zone that last held two tiles that every tile under it does,
    // whatever the rounding from positions to tiles. Asked before working out the tiles, which costs more.
    bool IsWellInsideLastShared(float minX, float minZ, float maxX, float maxZ) const {
        return _lastSharedBuild == _build && minX >= _lastSharedInner[0] && minZ >= _lastSharedInner[1] &&
               maxX <= _lastSharedInner[2] && maxZ <= _lastSharedInner[3];
    }
    // The zone of the tile in which `pos` lies deepest.
    TileZone* GetTileToPathZone(TileId tile, const Vec3& pos);

    void UpdatePathsToZone(TileZone& dstZone);
    bool HasPath(const TileZone& startZone, TileZone& dstZone);
    bool HasPath(const Vec3& startPos, const Vec3& dstPos, TileId start, TileId dst);
    bool TryGetMinDistPath(const Vec3& startPos, const Vec3& dstPos, TileId start, TileId dst, TileZone*& pathStartZone,
                           TileZone*& pathDstZone);
    // The link to take first, or none when there is no path.
    const TileLink* GetFirstLink(const TileZone& startZone, TileZone& dstZone);

private:
    // A tile's stretch of `_tileZones`, valid when it is of the current build.
    struct ZoneList {
        uint32_t build = 0;
        int start = 0;
        int count = 0;
    };

    void MakeBiLinks();
    void ListZonesOfTile(int x, int z);
    TileZone* GetBestZone(int x, int z);
    bool UpdateZoneToZonePaths(TileZone& dstZone);

    const MapTool& _tool;
    ZoneCover _cover;
    uint32_t _build = 0;
    std::vector<TileZone> _zones;  // Those past the count are spares that keep their path tables' memory.
    int _zoneCount = 0;
    std::vector<TileLink> _links;
    Array2D<ZoneList> _tileToZones;
    std::vector<TileZone*> _tileZones;
    std::vector<uint8_t> _pathDirty;
    std::vector<uint8_t> _nextPathDirty;
    IntRange _lastShared;  // The zone that last held two tiles asked about, while of build `_lastSharedBuild`.
    float _lastSharedInner[4] = {};  // Its positions, less a margin: lowest x and z, then highest x and z.
    uint32_t _lastSharedBuild = 0;
};

}  // namespace Ostrevan::Ingame::Model
