/*
 * Collects saved values and units, where each setter also marks that there is data, and hands the
 * units out again by data id. `MakeUnitInitializer` has to run after the last `AddUnit` and before
 * the first pop.
 */
#include "battle/model/common/save_data.h"

#include "engine/scene/world.h"

namespace Ostrevan::Ingame::Model {

SaveData* SaveData::instance() {
    return &World::Current().Service<SaveData>();
}

void SaveData::SetSp(int sp) {
    _hasData = true;
    _sp = sp;
}

void SaveData::SetWyvelAlive() {
    _hasData = _isWyvelAlive = true;
}

void SaveData::SetWyvelRespawnCool(float cool) {
    _hasData = true;
    _wyvelRespawnCool = cool;
}

void SaveData::AddUnit(bool leaderOrWyvel, int cardIndex, int unitDataId, float hp) {
    _hasData = true;
    _unitList.push_back({leaderOrWyvel, cardIndex, unitDataId, hp});
}

void SaveData::MakeUnitInitializer() {
    _unitDic.clear();
    for (const SaveUnitData& unit : _unitList) _unitDic[unit.unitDataId].push_back(unit);
}

std::optional<SaveUnitData> SaveData::PopUnitData(int unitDataId) {
    const auto entry = _unitDic.find(unitDataId);
    if (entry == _unitDic.end() || entry->second.empty()) return std::nullopt;
    // Units that share an id leave in reverse: added with hp 10, then 20, the 20 comes first.
    const SaveUnitData unit = entry->second.back();
    entry->second.pop_back();
    return unit;
}

}  // namespace Ostrevan::Ingame::Model
