/*
 * Keeps one warning flag per budget and a mark that the flags need showing. The Show and Hide
 * methods change the flags, and UpdateCostWarning passes them to the panel.
 */
#include "mapeditor/io/use_map_cost_warning.h"

#include <utility>

#include "mapeditor/panel/map_setting_mode.h"

namespace Ostrevan::Ingame::UseMap {

UseMapCostWarning::UseMapCostWarning(MapSettingMode* panel) : mapSettingMode(panel) {}

void UseMapCostWarning::ShowCostWarning(bool isOfTerrain, bool costOver, bool maxCountOver) {
    // Going over the piece count alone shows the text below but raises no budget flag.
    if (costOver) {
        (isOfTerrain ? terrainCostWarning : trapCostWarning) = true;
        _badWarning = true;
    }
    // The panel picks the count text over the cost texts.
    if (mapSettingMode)
        mapSettingMode->ShowCostWarningText(maxCountOver, costOver && isOfTerrain, costOver && !isOfTerrain, false);
}

void UseMapCostWarning::ShowTerrainCostWarning() {
    terrainCostWarning = true;
    _badWarning = true;
}

void UseMapCostWarning::ShowTrapCostWarning() {
    trapCostWarning = true;
    _badWarning = true;
}

void UseMapCostWarning::HideCostWarning() {
    const bool wasOn = terrainCostWarning || trapCostWarning;
    terrainCostWarning = trapCostWarning = false;
    // Hiding when nothing was on sets no mark, so repeated calls cause no extra panel update.
    if (wasOn) _badWarning = true;
}

void UseMapCostWarning::UpdateCostWarning() {
    // The panel is tested first, so without one the mark is kept for later.
    if (!mapSettingMode || !std::exchange(_badWarning, false)) return;
    mapSettingMode->ShowCostWarning(terrainCostWarning, trapCostWarning, true);
}

}  // namespace Ostrevan::Ingame::UseMap
