/*
 * Finds the axis-aligned bounds of a zone's turned rectangle and passes them to ZoneTileOnOff.
 * Init and SetDir supply the direction that each measurement uses. UpdateDirection compares the
 * bounds at two places, and UpdateTiles then switches the tiles for one of them.
 */
#include "battle/model/zones/zone_tile_range.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/pos_range_xz.h"
#include "battle/model/zones/zone_shape.h"
#include "battle/setup/records/zone_param.h"

namespace Ostrevan::Ingame::Model {

void ZoneTileRange::Init(int worldMask, const Setting::ZoneParam& zoneParam, const Vec3& dirNorm) {
    _pivotIsBottom = zoneParam.impactArea.shape != Setting::ImpactAreaShape::MyRectangle;
    SetDir(dirNorm);
    if (!_range) _range = ModelHandler::instance()->MakePosRangeXZ();
    _tilesOnOff.Init(worldMask, &zoneParam);
}

void ZoneTileRange::SetDir(const Vec3& dirNorm) {
    _dirXZNorm = GeoMath::DirXZ(dirNorm);
}

void ZoneTileRange::MeasureTileRange(PosRangeXZ* range, const Vec3& pos, float width, float length,
                                     bool additive) const {
    if (!range) return;
    const std::array<Vec3, 4> corners = GetRectangleCorners(pos, _dirXZNorm, width, length, _pivotIsBottom);
    // Starting from one corner drops the old bounds, which Include alone would keep. A 2 by 2
    // square turned by 45 degrees measures about 2.83 each way.
    if (!additive) range->Set(corners[0].x, corners[0].z);
    for (const Vec3& corner : corners) range->Include(corner.x, corner.z);
}

void ZoneTileRange::UpdateDirection(const Vec3& prevPos, float prevWidth, float prevLength, const Vec3& nextPos,
                                    float nextWidth, float nextLength) {
    PosRangeXZ prev;
    PosRangeXZ next;
    MeasureTileRange(&prev, prevPos, prevWidth, prevLength, false);
    MeasureTileRange(&next, nextPos, nextWidth, nextLength, false);
    // A rectangle that shifts by 2 along x at the same size gives +2 for both x bounds, so only
    // its max x side counts as growing.
    _tilesOnOff.UpdateDirection(next.GetMinX() - prev.GetMinX(), next.GetMaxX() - prev.GetMaxX(),
                                next.GetMinZ() - prev.GetMinZ(), next.GetMaxZ() - prev.GetMaxZ());
}

void ZoneTileRange::UpdateTiles(const Vec3& pos, float width, float length, bool& newDeathFall) {
    MeasureTileRange(_range, pos, width, length, false);
    _tilesOnOff.UpdateTiles(_range, newDeathFall);
}

void ZoneTileRange::Clear() {
    // Nulling _range lets Clear run twice and lets Init make a new one.
    if (_range) std::exchange(_range, nullptr)->Destroy();
    ClearTilesOnOff();
}

}  // namespace Ostrevan::Ingame::Model
