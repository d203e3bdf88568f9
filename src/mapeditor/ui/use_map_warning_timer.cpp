#include "mapeditor/ui/use_map_warning_timer.h"

#include "battle/setup/records/use_map_setting_data.h"
#include "engine/scene/time.h"
#include "mapeditor/board/no_more_trap_warning.h"
#include "mapeditor/io/use_map_cost_warning.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapWarningTimer::StopTimer() {
    _start = false;
    _onCount = false;
}

void UseMapWarningTimer::UpdateTimer() {
    if (_start) {
        _start = false;
        if (!_settingData) return;
        _onCount = true;
        _endTime = Time::SinceSceneLoad() + _settingData->warningDuration;
        return;
    }
    if (!_onCount || Time::SinceSceneLoad() < _endTime) return;
    StopTimer();
    if (_costWarning) _costWarning->HideCostWarning();
    if (_noMoreTrapWarning) _noMoreTrapWarning->HideWarning();
}

}  // namespace Ostrevan::Ingame::UseMap
