/*
 * Stores cost values from the setters and marks them, so that several changes before UpdateView
 * reach the panel as one call per budget.
 */
#include "mapeditor/io/use_map_cost_view.h"

#include <utility>

#include "mapeditor/panel/map_setting_mode.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapCostView::SetTerrainCost(int cost) {
    terrainCost = cost;
    _badTerrainCost = true;
}

void UseMapCostView::SetTerrainCostMax(int costMax) {
    _terrainCostMax = costMax;
    _badTerrainCost = true;
}

void UseMapCostView::SetTrapCost(int cost) {
    trapCost = cost;
    _badTrapCost = true;
}

void UseMapCostView::SetTrapCostMax(int costMax) {
    _trapCostMax = costMax;
    _badTrapCost = true;
}

void UseMapCostView::UpdateView(MapSettingMode* mapSettingMode) {
    if (!mapSettingMode) return;
    // The mark starts out true, so the first update with a panel shows the initial values even if
    // no setter has run.
    if (std::exchange(_badTerrainCost, false)) mapSettingMode->ShowTerrainCost(terrainCost, _terrainCostMax);
    if (std::exchange(_badTrapCost, false)) mapSettingMode->ShowTrapCost(trapCost, _trapCostMax);
}

}  // namespace Ostrevan::Ingame::UseMap
