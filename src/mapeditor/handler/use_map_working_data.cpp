/*
 * Holds two sets of map strings, the initial one and the working one, on a single node that is
 * kept across scene loads. Each setter fills its set through DataSet::Set, and the `valid` flag
 * tells readers whether a set may be used. The strings are stored without being parsed or checked.
 */
#include "mapeditor/handler/use_map_working_data.h"

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace Ostrevan::Ingame::UseMap {

// Marks the set valid whatever the strings hold, so a map of empty strings still counts as data.
// The nine strings share one type, so a swapped pair of arguments would compile; keep the order
// the same in all three setters.
void UseMapWorkingData::DataSet::Set(int newMapTier, int themeId, std::string groundData, std::string deathFallData,
                                     std::string trapData, std::string waveBaseCardData, std::string wyvelCardData,
                                     std::string floorData, std::string slopeData, std::string castleData,
                                     std::string heroData) {
    valid = true;
    mapTier = newMapTier;
    theme = themeId;
    ground = std::move(groundData);
    deathFall = std::move(deathFallData);
    trap = std::move(trapData);
    waveBaseCard = std::move(waveBaseCardData);
    wyvelCard = std::move(wyvelCardData);
    floor = std::move(floorData);
    slope = std::move(slopeData);
    castle = std::move(castleData);
    hero = std::move(heroData);
}

void UseMapWorkingData::DataSet::Clear() {
    *this = DataSet();
}

UseMapWorkingData* UseMapWorkingData::instance() {
    // The handle is empty before first use and after the store was destroyed, and in both cases a
    // new, empty store is made.
    if (_instance) return _instance;
    Node* node = Node::Create("UseMapWorkingData");
    Scenes::KeepAcrossLoads(node);
    _instance = node->AddComponent<UseMapWorkingData>();
    return _instance;
}

void UseMapWorkingData::SetInitData(int mapTier, int theme, std::string groundData, std::string deathFallData,
                                    std::string trapData, std::string waveBaseCardData, std::string wyvelCardData,
                                    std::string floorData, std::string slopeData, std::string castleData,
                                    std::string heroData) {
    // The set is created once and overwritten after that, so a reference from a getter sees the
    // new contents after the next call.
    if (!_initSet) _initSet.emplace();
    _initSet->Set(mapTier, theme, std::move(groundData), std::move(deathFallData), std::move(trapData),
                  std::move(waveBaseCardData), std::move(wyvelCardData), std::move(floorData), std::move(slopeData),
                  std::move(castleData), std::move(heroData));
}

void UseMapWorkingData::SetWorkingData(int mapTier, int theme, std::string groundData, std::string deathFallData,
                                       std::string trapData, std::string waveBaseCardData, std::string wyvelCardData,
                                       std::string floorData, std::string slopeData, std::string castleData,
                                       std::string heroData) {
    if (!_workingSet) _workingSet.emplace();
    _workingSet->Set(mapTier, theme, std::move(groundData), std::move(deathFallData), std::move(trapData),
                     std::move(waveBaseCardData), std::move(wyvelCardData), std::move(floorData), std::move(slopeData),
                     std::move(castleData), std::move(heroData));
}

void UseMapWorkingData::ClearWorkingData() {
    // The set itself stays in place with `valid` false, so HasData reports false although the
    // optional still holds a value.
    if (_workingSet) _workingSet->Clear();
}

// A world that ends (as between tests) takes the store with it; the next use makes a new one.
void UseMapWorkingData::OnDestroy() {
    // Only the current store may reset the handle; otherwise an older one that is destroyed late
    // would cut off its successor.
    if (_instance.get() == this) _instance = nullptr;
}

}  // namespace Ostrevan::Ingame::UseMap
