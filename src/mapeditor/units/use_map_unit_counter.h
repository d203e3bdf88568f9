#pragma once

#include <memory>

namespace Ostrevan::Ingame::Setting {
class StageMapIO;
class UseMapUnitData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class TrapButton;
class UseMapCostChecker;
class UseMapTrapLevelUpInfo;
class UseMapTrapName;

// How many units of one palette entry (with its variants) are placed and paid for, the trap id and level its button
// shows, the entry's maximum count, and the budget test and charge for one more.
class UseMapUnitCounter {
public:
    UseMapUnitCounter(Setting::UseMapUnitData* data, UseMapCostChecker* costChecker, Setting::StageMapIO* stageMapIO);
    ~UseMapUnitCounter();
    UseMapUnitCounter(const UseMapUnitCounter&) = delete;
    UseMapUnitCounter& operator=(const UseMapUnitCounter&) = delete;

    Setting::UseMapUnitData* GetUseMapUnitData() const { return _data; }
    int GetTrapId() const { return _trapId; }
    int GetLevel() const { return _level; }
    int GetCount() const { return _count; }
    bool IsUnitTrap() const { return _isUnitTrap; }
    bool DoesUseWaveBaseLevel() const { return _useWaveBaseLevel; }
    bool HasTrap() const { return _hasTrap; }
    TrapButton* GetButton() const { return _button; }
    UseMapTrapName* GetTrapName() const { return _trapName.get(); }
    UseMapTrapLevelUpInfo* GetLevelUpInfo() const { return _levelUpInfo.get(); }

    void SetUnitTrap(bool onOff) { _isUnitTrap = onOff; }
    void SetUseWaveBaseLevel(bool onOff) { _useWaveBaseLevel = onOff; }
    void SetHasTrap(bool onOff) { _hasTrap = onOff; }
    void SetButton(TrapButton* button) { _button = button; }
    void SetTrapId(int trapId);
    void SetLevel(int level, bool canLevelUp);
    void SetHasNextLevel(bool onOff);
    void UpdateWithWaveBaseLevel(int waveBaseLevel);

    // A negative cost is a refund. The maximum count is tested against the count as it stands.
    bool CanAddCost(bool isOfTerrainCost, int cost, bool& costOver, bool& maxCountOver) const;
    void AddCount(bool isOfTerrainCost, int costPerUnit, int addCount);

    void ShowButton(bool onOff, bool grey);
    void UpdateStack();
    bool IsButtonDisabled() const;
    bool TryGetBtnId(int& btnId) const;

private:
    Setting::UseMapUnitData* _data = nullptr;
    int _trapId = 0;
    int _level = 0;
    int _count = 0;
    bool _isUnitTrap = false;
    bool _useWaveBaseLevel = false;
    bool _hasTrap = false;
    UseMapCostChecker* _costChecker = nullptr;
    TrapButton* _button = nullptr;
    std::unique_ptr<UseMapTrapName> _trapName;
    std::unique_ptr<UseMapTrapLevelUpInfo> _levelUpInfo;
};

}  // namespace Ostrevan::Ingame::UseMap
