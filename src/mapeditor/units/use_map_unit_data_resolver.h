#pragma once

#include <map>

namespace Ostrevan::Ingame::Setting {
class StageMapIO;
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

// Fills the editor entries of traps from the trap table: icons, cost, where they stand and how many may be built.
class UseMapUnitDataResolver {
public:
    void UpdateTrapUdiToIdDic();
    bool TryGetTrapId(const Setting::UseMapUnitData* data, int& trapId);
    void InitData(Setting::UseMapUnitData* data, Setting::StageMapIO* stageMapIO, bool& hasTrapId, int& trapId);
    static void CopyData(Setting::UseMapUnitData* unitData, const Setting::UseMapUnitData* srcData);

private:
    const std::map<int, int>* _trapUidToIdDic = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
