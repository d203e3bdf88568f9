#pragma once

namespace Ostrevan::Ingame::UseMap {

class MapSettingMode;

// The spent points and maxima that the panel's cost bars show. A change only marks its pair; the UI manager's update
// pushes the marked pairs to the panel once a frame.
class UseMapCostView {
public:
    void SetTerrainCost(int cost);
    void SetTerrainCostMax(int costMax);
    void SetTrapCost(int cost);
    void SetTrapCostMax(int costMax);
    // Without a panel nothing is shown and the marks stay.
    void UpdateView(MapSettingMode* mapSettingMode);

    int terrainCost = 0;
    int trapCost = 0;

private:
    int _terrainCostMax = 0;
    int _trapCostMax = 0;
    bool _badTerrainCost = true;
    bool _badTrapCost = true;
};

}  // namespace Ostrevan::Ingame::UseMap
