#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "player/trap.h"

namespace Ostrevan {
class LeagueLog;
class User;
}  // namespace Ostrevan

namespace Ostrevan::inline Engine {
class Node;
}  // namespace Ostrevan::inline Engine

namespace Ostrevan::Ingame::Setting {
class UseMapSettingData;
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

// The table and profile questions of the map editor and of a battle on a user map. Every answer degrades to a neutral
// one: without a profile there is no SP, no card, no trap and no level-up, and what is not owned or not loaded is left
// out.
class UseMapDataResolver {
public:
    using IntCallback = std::function<void(int)>;
    // The player's owned traps by trap id; null without a profile or traps.
    using UserTrapDic = std::unique_ptr<std::map<int, Trap>>;
    // From a trap unit id of one theme to the one of another.
    using TrapUidConverter = std::map<int, int>;
    using UnitIdToDataDic = std::map<int, Setting::UseMapUnitData*>;
    using UnitBodyRadiusDic = std::map<const Node*, float>;

    static constexpr int UnitTrapType = 7;
    static constexpr int WaveBaseLevelTrapType = 8;
    static constexpr int NoWaveInterval = 99999;

    // The league attack being fought, whose opponent's map, cards and wave base a battle uses.
    static LeagueLog* GetAttackInfo(const User* user);
    // Stands in for the profile's attack log while set; the profile keeps none in this build.
    static inline LeagueLog* lentAttackInfo = nullptr;

    static void GetWaveBaseSpAndInterval(bool enemyData, Setting::UseMapSettingData* settingData, int& sp,
                                         int& interval);
    // The unit ids of the owned cards that a card-id text names. `setFirstCardDotId` hears the first card's instance
    // id, and only when that first card is owned.
    static std::optional<std::vector<int>> GetWaveBaseCardUids(std::string_view cardIdStr, bool enemyData,
                                                               IntCallback setFirstCardDotId);
    static UserTrapDic GetUserTrapDic();

    static bool IsTrapOfType7(int trapId);
    static bool IsTrapOfType8(int trapId);
    static bool HasNextTrapLevel(int trapId, int curLevel);
    static bool CanTrapLevelUp(int trapId, int curLevel);

    static const std::vector<int>& GetAllTrapUids(int themeId);
    static std::optional<TrapUidConverter> MakeTrapUidConverter(int toThemeId, int fromThemeId);
    // From a stored trap unit id to the editor entry of the unit it becomes in the converter's theme.
    static std::optional<UnitIdToDataDic> MakeUnitIdToDataDic(const TrapUidConverter* trapUidConverter,
                                                              std::set<int>* minionTrapIdSet);
    // From a unit data id to its entry, over the entries and the variants they lead to.
    static std::optional<UnitIdToDataDic> MakeUnitIdToDataDic(
        std::span<const Handle<Setting::UseMapUnitData>> useMapUnitDatas, std::set<int>* minionTrapIdSet);
    static void AddUnitIdToData(Setting::UseMapUnitData* data, UnitIdToDataDic& dic,
                                std::set<const Setting::UseMapUnitData*>& seen, std::set<int>* minionTrapIdSet,
                                bool addChangedUnit);
    static void AddChangedUnitIdToDatas(Setting::UseMapUnitData* data, UnitIdToDataDic& dic,
                                        std::set<const Setting::UseMapUnitData*>& seen, std::set<int>* minionTrapIdSet);
    static UnitBodyRadiusDic MakeUnitBodyRadiusDic(std::span<const Handle<Node>> unitPrefabs);

    static void GetUserUseMapCostMax(int& terrainCostMax, int& trapCostMax);
};

}  // namespace Ostrevan::Ingame::UseMap
