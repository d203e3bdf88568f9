#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/fields.h"
#include "engine/base/files.h"
#include "engine/math/math.h"

namespace Ostrevan::inline Engine {
class Node;
}

namespace Ostrevan::Ingame::Setting {

class DefenseSetting;
class MapSetting;

// The part of a map's layout that can be changed, as block texts relative to a pivot block.
struct MapJson {
    std::string ground;
    std::string deathFall;
    std::string trapOn;
    std::string floor;
    std::string slope;
    std::string castle;
    std::string hero;

    bool SaveToFile(const Path& path) const;
    // None for a missing or damaged file.
    static std::optional<MapJson> LoadFromFile(const Path& path);

    OSV_FIELDS(ground, deathFall, trapOn, floor, slope, castle, hero)
};

// Between a map and its texts. Nothing happens when something that an operation needs is missing.
class MapJsonUtil {
public:
    // A marker that stands on a block.
    class IPosData {
    public:
        virtual int GetBlockX() const = 0;
        virtual int GetBlockZ() const = 0;
        virtual int GetRotationCount() const = 0;

    protected:
        ~IPosData() = default;
    };

    static void ApplyPosDataToDefenseSetting(std::string_view castleData, std::string_view heroData,
                                             DefenseSetting* defenseSetting, MapSetting* mapSetting,
                                             const Vec3& pivotBlockPos);
    // Stands a node on the block of the text's first record, turned as that says.
    static void ApplyPosDataToTr(std::string_view posData, Node* tr, MapSetting* mapSetting, int pivotBlockX,
                                 int pivotBlockZ);

    static std::optional<MapJson> MakeJsonFromMapSetting(MapSetting* mapSetting, const Vec3& pivotBlockPos,
                                                         const IPosData* castle, const IPosData* hero);
    static void ApplyJsonToMapSetting(const MapJson* json, MapSetting* mapSetting, const Vec3& pivotBlockPos);
    static void ApplyJsonToDefenseSetting(const MapJson* json, DefenseSetting* defenseSetting, MapSetting* mapSetting,
                                          const Vec3& pivotBlockPos);
};

}  // namespace Ostrevan::Ingame::Setting
