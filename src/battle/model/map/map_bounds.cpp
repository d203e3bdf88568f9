/*
 * Stores the current map data and sets, through a static call, the field origin that sectors work
 * from.
 */
#include "battle/model/map/map_bounds.h"

#include "battle/model/geometry/sector.h"
#include "battle/setup/records/map_data.h"

namespace Ostrevan::Ingame::Model {

void MapBounds::SetMapData(const Setting::MapData* mapData) {
    _mapData = mapData;
    // Without map data the sector origin stays as it was.
    if (!mapData) return;
    // The radius serves as half the width in x for both shapes. For a rectangle with centre (10,
    // 20), radius 5 and half length 8, the corner is (5, 12).
    const float halfLength = mapData->battleAreaIsRect ? mapData->battleAreaHalfLength : mapData->battleAreaRadius;
    GeoMath::Sector::SetFieldInfo(mapData->battleAreaCenter.x - mapData->battleAreaRadius,
                                  mapData->battleAreaCenter.z - halfLength);
}

}  // namespace Ostrevan::Ingame::Model
