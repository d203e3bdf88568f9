/*
 * Keeps the spent points of the terrain and trap budgets and reports each change to the UI
 * manager. Init loads the maxima; after that callers ask CanAddCost before they book with AddCost.
 */
#include "mapeditor/io/use_map_cost_checker.h"

#include <utility>

#include "battle/setup/records/use_map_setting_data.h"
#include "mapeditor/io/use_map_data_resolver.h"
#include "mapeditor/ui/use_map_ui_mngr.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapCostChecker::Init(Setting::UseMapSettingData* settingData, Setting::StageMapIO* /*stageMapIO*/) {
    int terrainCostMax = 0, trapCostMax = 0;
    UseMapDataResolver::GetUserUseMapCostMax(terrainCostMax, trapCostMax);
    Set(terrainCostMax, trapCostMax);
    if (!settingData) return;
    settingData->terrainPoint = terrainCostMax;
    settingData->trapPoint = trapCostMax;
}

// Replaces the maxima only; points already spent stay booked.
void UseMapCostChecker::Set(int terrainCostMax, int trapCostMax) {
    terrainCost.Set(terrainCostMax);
    trapCost.Set(trapCostMax);
    if (!_uiMngr) return;
    _uiMngr->SetTerrainCostMax(terrainCostMax);
    _uiMngr->SetTrapCostMax(trapCostMax);
    _uiMngr->InitTrapAdded();
}

bool UseMapCostChecker::CanAddCost(bool isOfTerrainCost, int value) const {
    // The limit itself still fits: with a maximum of 50 and 45 spent, 5 is accepted and 6 is not.
    return (isOfTerrainCost ? terrainCost : trapCost).CanAddCost(value);
}

void UseMapCostChecker::AddCost(bool isOfTerrainCost, int costPerUnit, int addCount, bool isGround, int trapId) {
    if (addCount == 0) return;
    Cost& budget = isOfTerrainCost ? terrainCost : trapCost;
    // Removing two pieces that cost 3 each books 3 * -2 = -6.
    budget.AddCost(costPerUnit * addCount);
    _countDirty = true;
    if (!_uiMngr) return;
    if (isOfTerrainCost) {
        _uiMngr->SetTerrainCost(budget.GetCost());
    } else {
        _uiMngr->SetTrapCost(budget.GetCost());
    }
    _uiMngr->SetTrapAdded(addCount, isGround, trapId);
}

bool UseMapCostChecker::PopCountDirty() {
    // Reading clears the mark, so only the first caller after a change sees it.
    return std::exchange(_countDirty, false);
}

}  // namespace Ostrevan::Ingame::UseMap
