#pragma once

#include "battle/model/tilemap/tile_change_set.h"
#include "battle/model/tilemap/zone_graph.h"

namespace Ostrevan::Ingame::Model {

// One movement layer of the tile map: which tiles it can pass, and the navigation graph over them.
//
// A layer has two boards. The zero-floor-slope board is the blocks with the tile changes laid over them; on a map
// with floors, the floor-slope board also has the edges between unconnected blocks off. Walkers use the second
// and flyers the first. A change shows on the boards at once, and in the graph at the next ApplyTileChanges.
class TypedMap : public ZoneGraph {
public:
    enum class MapType { Ground, Air, Size };

    static constexpr int MapDirtySeqMax = 32767;

    TypedMap(MapType mapType, MapTool& tool) : ZoneGraph(tool), _mapType(mapType), _tool(tool) {}

    // Drops every tile change.
    void ResetTypedMap();
    MapType GetMapType() const { return _mapType; }
    // Differs after every build of the graph, and is 0 only before the first.
    int GetMapDirtySeq() const { return _mapDirtySeq; }
    void SetMapDirty() { _mapDirtySeq = _mapDirtySeq > 1 ? _mapDirtySeq - 1 : MapDirtySeqMax; }

    const BoolGrid& GetOnOff() { return GetOwnSurface().onOff; }
    const RunTable& GetLines() { return GetOwnSurface().lines; }
    const BoolGrid& GetZeroFloorSlopeOnOff() { return GetSurface(false).onOff; }
    const RunTable& GetZeroFloorSlopeLines() { return GetSurface(false).lines; }
    const BoolGrid& GetFloorSlopeOnOff() { return GetSurface(true).onOff; }
    const RunTable& GetFloorSlopeLines() { return GetSurface(true).lines; }

    bool TryGetTileChange(const void* changer, int x, int z, bool& onOff) const;
    // A tile outside the map is ignored.
    void ChangeTile(int x, int z, bool tileOnOff, const void* changer);
    // A withdrawal shows nowhere until the next ApplyTileChanges.
    void DestroyTileChange(int x, int z, const void* changer);
    void DestroyTileChanges(const void* changer);
    // True when the graph was rebuilt.
    bool ApplyTileChanges();

private:
    // A board with its runs.
    struct Surface {
        BoolGrid onOff;
        RunTable lines;
    };

    Surface& GetSurface(bool withFloorSlope);
    Surface& GetOwnSurface() { return GetSurface(_mapType == MapType::Ground); }
    void MeasureSurfaces();
    void MeasureSurface(Surface& surface, bool withFloorSlope);
    void MakeZones();

    MapType _mapType;
    MapTool& _tool;
    TileChangeSet _changeSet;
    int _mapDirtySeq = 0;
    bool _measured = false;
    Surface _zeroFloorSlope;
    Surface _floorSlope;
};

}  // namespace Ostrevan::Ingame::Model
