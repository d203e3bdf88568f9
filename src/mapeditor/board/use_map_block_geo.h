#pragma once

#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
class MapSetting;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

// Converts between world positions and the editor board's cells. The grid is centred on the origin; cells left of or
// below its lower edge get negative ids (the division is floored), which no block answers.
class UseMapBlockGeo {
public:
    static constexpr float GroundY = 0.0f;

    // Without a grid every length is 0 and every position lands in cell 0.
    explicit UseMapBlockGeo(const Setting::MapSetting* mapSetting);

    float GetBlockCenterPos(bool forIdX, int id) const;
    Vec3 GetBlockCenterPos(int x, int z) const;
    int GetBlockIdForPos(bool forIdX, float pos) const;
    void GetBlockIdForPos(const Vec3& pos, int& blockX, int& blockZ) const;

    int blockCount_x = 0;
    int blockCount_z = 0;
    float blockLen_x = 0.0f;
    float blockLen_z = 0.0f;
    float blockLenRev_x = 0.0f;
    float blockLenRev_z = 0.0f;
    float minPos_x = 0.0f;
    float minPos_z = 0.0f;
    float maxPos_x = 0.0f;
    float maxPos_z = 0.0f;
};

}  // namespace Ostrevan::Ingame::UseMap
