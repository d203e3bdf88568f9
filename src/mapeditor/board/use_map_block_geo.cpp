/*
 * Copies the grid's measures from the map record once at construction, then converts between cell
 * ids and positions one axis at a time without going back to the record.
 */
#include "mapeditor/board/use_map_block_geo.h"

#include "battle/setup/records/map_setting.h"

namespace Ostrevan::Ingame::UseMap {

UseMapBlockGeo::UseMapBlockGeo(const Setting::MapSetting* mapSetting) {
    if (!mapSetting) return;
    blockCount_x = mapSetting->blockCount_x;
    blockCount_z = mapSetting->blockCount_z;
    blockLen_x = mapSetting->GetBlockLen_x();
    blockLen_z = mapSetting->GetBlockLen_z();
    // A zero length gets a reciprocal of 0 instead of a division by zero.
    blockLenRev_x = blockLen_x != 0 ? 1.0f / blockLen_x : 0.0f;
    blockLenRev_z = blockLen_z != 0 ? 1.0f / blockLen_z : 0.0f;
    minPos_x = mapSetting->GetMinPos_x();
    minPos_z = mapSetting->GetMinPos_z();
    maxPos_x = minPos_x + blockLen_x * static_cast<float>(blockCount_x);
    maxPos_z = minPos_z + blockLen_z * static_cast<float>(blockCount_z);
}

float UseMapBlockGeo::GetBlockCenterPos(bool forIdX, int id) const {
    // The half moves from the cell's lower edge to its middle: with minPos_x -10 and length 2, id
    // 3 gives -10 + 3.5 * 2 = -3.
    float center = static_cast<float>(id) + 0.5f;
    return forIdX ? minPos_x + center * blockLen_x : minPos_z + center * blockLen_z;
}

Vec3 UseMapBlockGeo::GetBlockCenterPos(int x, int z) const {
    return Vec3(GetBlockCenterPos(true, x), GroundY, GetBlockCenterPos(false, z));
}

int UseMapBlockGeo::GetBlockIdForPos(bool forIdX, float pos) const {
    // The way back for the same grid: -3 lies 7 from the edge, and 7 * 0.5 = 3.5 floors to 3.
    // Nothing is clamped, so ids past the last cell can come out too.
    float p = pos - (forIdX ? minPos_x : minPos_z);
    // Floored, so that a point just left of the lower edge falls in cell -1, which no block answers.
    return FloorToInt(p * (forIdX ? blockLenRev_x : blockLenRev_z));
}

void UseMapBlockGeo::GetBlockIdForPos(const Vec3& pos, int& blockX, int& blockZ) const {
    blockX = GetBlockIdForPos(true, pos.x);
    blockZ = GetBlockIdForPos(false, pos.z);
}

}  // namespace Ostrevan::Ingame::UseMap
