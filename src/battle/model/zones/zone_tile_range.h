#pragma once

#include "battle/model/zones/zone_tile_on_off.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Measures the bounds of a zone's rectangle and switches the tiles under them.
class ZoneTileRange {
public:
    void Init(int worldMask, const Setting::ZoneParam& zoneParam, const Vec3& dirNorm);
    void SetDir(const Vec3& dirNorm);
    // Sets `range` to the rectangle's bounds, or with `additive` widens it to them.
    void MeasureTileRange(PosRangeXZ* range, const Vec3& pos, float width, float length, bool additive) const;
    void UpdateDirection(const Vec3& prevPos, float prevWidth, float prevLength, const Vec3& nextPos, float nextWidth,
                         float nextLength);
    void UpdateTiles(const Vec3& pos, float width, float length, bool& newDeathFall);
    void ClearTilesOnOff() { _tilesOnOff.Clear(); }
    void Clear();

private:
    bool _pivotIsBottom = false;
    Vec3 _dirXZNorm{};
    PosRangeXZ* _range = nullptr;
    ZoneTileOnOff _tilesOnOff;
};

}  // namespace Ostrevan::Ingame::Model
