#pragma once

namespace Ostrevan::Ingame::Setting {
class StageMapIO;
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class UseMapUiMngr;

// The two budgets of the editor board, terrain and traps, with the points spent from each. Every placement and removal
// books its cost here; the sums are never recomputed from the board, so a removal must book a negative count. The
// test for room is separate from the booking: booking enforces no limit.
class UseMapCostChecker {
public:
    // One budget: its maximum and what has been spent.
    class Cost {
    public:
        bool CanAddCost(int value) const { return max >= cost + value; }
        void AddCost(int value) { cost += value; }
        int GetCost() const { return cost; }
        void Set(int newMax) { max = newMax; }

        int max = 0;
        int cost = 0;
    };

    explicit UseMapCostChecker(UseMapUiMngr* uiMngr) : _uiMngr(uiMngr) {}

    // Reads the budgets of the player's wave-base level and writes them into the stage's settings.
    void Init(Setting::UseMapSettingData* settingData, Setting::StageMapIO* stageMapIO);
    void Set(int terrainCostMax, int trapCostMax);

    bool CanAddCost(bool isOfTerrainCost, int value) const;
    // A negative count refunds.
    void AddCost(bool isOfTerrainCost, int costPerUnit, int addCount, bool isGround, int trapId);

    void SetCountDirty() { _countDirty = true; }
    // Whether a count or budget changed since the last call.
    bool PopCountDirty();

    Cost terrainCost;
    Cost trapCost;

private:
    bool _countDirty = false;
    UseMapUiMngr* _uiMngr = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
