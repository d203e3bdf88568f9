#pragma once

#include "engine/scene/handle.h"

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;

// The over-budget warnings of the two budgets. A change marks the state; the UI manager's update shows it once, so
// that a warning shown again restarts its effect.
class UseMapCostWarning {
public:
    explicit UseMapCostWarning(MapSettingMode* panel);

    void ShowCostWarning(bool isOfTerrain, bool costOver, bool maxCountOver);
    void ShowTerrainCostWarning();
    void ShowTrapCostWarning();
    void HideCostWarning();
    void UpdateCostWarning();

    bool terrainCostWarning = false;
    bool trapCostWarning = false;
    Handle<MapSettingMode> mapSettingMode;

private:
    bool _badWarning = true;
};

}  // namespace Ostrevan::Ingame::UseMap
