#pragma once

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;

// The over-budget warnings of the two budgets. A change marks the state; the UI manager's update shows it once, so
// that a warning shown again restarts its effect.
class UseMapCostWarning {
public:
    explicit UseMapCostWarning(MapSettingMode* panel) : mapSettingMode(panel) {}

    void ShowCostWarning(bool isOfTerrain, bool costOver, bool maxCountOver);
    void ShowTerrainCostWarning();
    void ShowTrapCostWarning();
    void HideCostWarning();
    void UpdateCostWarning();

    bool terrainCostWarning = false;
    bool trapCostWarning = false;
    MapSettingMode* mapSettingMode = nullptr;

private:
    bool _badWarning = true;
};

}  // namespace Ostrevan::Ingame::UseMap
