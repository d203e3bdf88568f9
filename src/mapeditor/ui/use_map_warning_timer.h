#pragma once

namespace Ostrevan::Ingame::Setting {
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

class NoMoreTrapWarning;
class UseMapCostWarning;

// Hides the budget and no-more-trap warnings a while after the touch that showed them. The board starts it on every
// touch in a mode, so each touch gives its own warning the full time.
class UseMapWarningTimer {
public:
    explicit UseMapWarningTimer(const Setting::UseMapSettingData* settingData) : _settingData(settingData) {}

    void StartTimer() { _start = true; }
    void StopTimer();
    void SetCostWarning(UseMapCostWarning* costWarning) { _costWarning = costWarning; }
    void SetNoMoreTrapWarning(NoMoreTrapWarning* warning) { _noMoreTrapWarning = warning; }
    void UpdateTimer();

private:
    bool _start = false;
    bool _onCount = false;
    float _endTime = 0;  // On the clock of seconds since the scene was loaded.
    const Setting::UseMapSettingData* _settingData = nullptr;
    UseMapCostWarning* _costWarning = nullptr;
    NoMoreTrapWarning* _noMoreTrapWarning = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
