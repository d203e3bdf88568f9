/*
 * Keeps the boards, their runs and the zone graph in step with the tile changes. ChangeTile writes
 * to the boards at once, while a removal waits in the change set; ApplyTileChanges then measures
 * the boards again if something was removed, and rebuilds the graph in either case.
 */
#include "battle/model/tilemap/typed_map.h"

#include "battle/model/tilemap/map_tool.h"

namespace Ostrevan::Ingame::Model {

void TypedMap::ResetTypedMap() {
    // Has to come first, since MeasureSurfaces lays the changes still in the set over the fresh
    // boards.
    _changeSet.Clear();
    MeasureSurfaces();
    MakeZones();
}

bool TypedMap::TryGetTileChange(const void* changer, int x, int z, bool& onOff) const {
    return _changeSet.TryGetChange(changer, x, z, onOff);
}

void TypedMap::ChangeTile(int x, int z, bool tileOnOff, const void* changer) {
    if (!_tool.IsTileInMap(x, z)) return;
    // On first use this measures the floor-slope board as well, so it is ready for the write
    // below.
    Surface& surface = GetSurface(false);
    if (!_changeSet.Add(x, z, tileOnOff, changer, surface.onOff)) return;
    surface.lines.UpdateLine(surface.onOff, x, z);

    const BoolGrid* floorEdges = _tool.GetFloorDisconnected();
    // A tile marked as a floor edge keeps its state on the floor-slope board whatever the change.
    if (!floorEdges || (*floorEdges)(x, z)) return;
    _floorSlope.onOff(x, z) = tileOnOff;
    _floorSlope.lines.UpdateLine(_floorSlope.onOff, x, z);
}

void TypedMap::DestroyTileChange(int x, int z, const void* changer) {
    _changeSet.Remove(x, z, changer, GetZeroFloorSlopeOnOff());
}

void TypedMap::DestroyTileChanges(const void* changer) {
    _changeSet.Remove(changer, GetZeroFloorSlopeOnOff());
}

bool TypedMap::ApplyTileChanges() {
    // Both are popped before the test, so that neither mark is left over for the next call.
    const bool changed = _changeSet.PopChanged();
    const bool removed = _changeSet.PopRemoved();
    if (!changed && !removed) return false;
    // Additions are on the boards already; a removal needs the tile's underlying state, which only
    // a new measurement brings back.
    if (removed) MeasureSurfaces();
    MakeZones();
    return true;
}

TypedMap::Surface& TypedMap::GetSurface(bool withFloorSlope) {
    if (!_measured) MeasureSurfaces();
    // On a map without floors the second board stays empty, and the first serves for both.
    return withFloorSlope && !_floorSlope.onOff.empty() ? _floorSlope : _zeroFloorSlope;
}

void TypedMap::MeasureSurfaces() {
    _measured = true;
    MeasureSurface(_zeroFloorSlope, false);
    if (_tool.GetFloorDisconnected()) MeasureSurface(_floorSlope, true);
}

void TypedMap::MeasureSurface(Surface& surface, bool withFloorSlope) {
    if (_mapType == MapType::Air) {
        _tool.MeasureAir(surface.onOff, withFloorSlope);
    } else {
        _tool.MeasureGround(surface.onOff, withFloorSlope);
    }
    _changeSet.ApplyToOnOffBoard(surface.onOff, withFloorSlope ? _tool.GetFloorDisconnected() : nullptr);
    surface.lines.Measure(surface.onOff);
}

void TypedMap::MakeZones() {
    ZoneGraph::MakeZones(GetOnOff(), GetLines());
    SetMapDirty();
}

}  // namespace Ostrevan::Ingame::Model
