/*
 * AddCount records placed or removed units, charges the cost checker and updates the trap name,
 * while CanAddCost answers beforehand whether the budget and the maximum allow one more. The
 * button and the cost checker are not owned and may be null, so they are checked before use; the
 * trap name and level-up info live as long as the counter.
 */
#include "mapeditor/units/use_map_unit_counter.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "core/tables/db_racing.h"
#include "engine/ui/button.h"
#include "mapeditor/io/use_map_cost_checker.h"
#include "mapeditor/ui/trap_button.h"
#include "mapeditor/ui/use_map_trap_level_up_info.h"
#include "mapeditor/ui/use_map_trap_name.h"

namespace Ostrevan::Ingame::UseMap {

UseMapUnitCounter::UseMapUnitCounter(Setting::UseMapUnitData* data, UseMapCostChecker* costChecker,
                                     Setting::StageMapIO*)
    : _data(data),
      _costChecker(costChecker),
      _trapName(std::make_unique<UseMapTrapName>()),
      _levelUpInfo(std::make_unique<UseMapTrapLevelUpInfo>()) {}

UseMapUnitCounter::~UseMapUnitCounter() = default;

void UseMapUnitCounter::SetTrapId(int trapId) {
    _trapId = trapId;
    _trapName->SetTrapId(trapId);
}

void UseMapUnitCounter::SetLevel(int level, bool canLevelUp) {
    _level = level;
    if (_button) _button->SetLevel(level, canLevelUp);
    _trapName->SetLevel(level);
}

void UseMapUnitCounter::SetHasNextLevel(bool onOff) {
    _levelUpInfo->SetHasNextLevel(onOff);
}

// A counter that follows the wave base takes its level with no level-up offered. For a unit trap
// the level also picks the maximum count, which is written into the entry data itself.
void UseMapUnitCounter::UpdateWithWaveBaseLevel(int waveBaseLevel) {
    if (_useWaveBaseLevel) SetLevel(waveBaseLevel, false);
    if (!_isUnitTrap || !_data) return;
    _data->maxCount = DbRacing::instance()->GetInt(waveBaseLevel, DbRacing::Int::maxUnit);
    if (_costChecker) _costChecker->SetCountDirty();
    _trapName->SetBadMaxCount();
}

bool UseMapUnitCounter::CanAddCost(bool isOfTerrainCost, int cost, bool& costOver, bool& maxCountOver) const {
    costOver = false;
    maxCountOver = false;
    if (!_data || !_costChecker) return false;
    costOver = !_costChecker->CanAddCost(isOfTerrainCost, cost);
    // A negative maximum means no limit. With a maximum of 3, a count of 2 passes and a count of 3
    // is over.
    maxCountOver = _data->maxCount >= 0 && _count >= _data->maxCount;
    return !costOver && !maxCountOver;
}

// Tests no limit, so ask CanAddCost first; a negative addCount takes units back.
void UseMapUnitCounter::AddCount(bool isOfTerrainCost, int costPerUnit, int addCount) {
    _count += addCount;
    if (_costChecker)
        _costChecker->AddCost(isOfTerrainCost, costPerUnit, addCount, _data && _data->IsGround(), _trapId);
    _trapName->SetCount(_count);
}

void UseMapUnitCounter::ShowButton(bool onOff, bool grey) {
    if (!_button) return;
    _button->Show(onOff, grey, !_data || _data->noButton);
}

// AddCount leaves the button's stack alone, so this is called separately to show a new count.
void UseMapUnitCounter::UpdateStack() {
    if (!_button || !_data) return;
    _button->SetStack(_count, _data->maxCount);
}

bool UseMapUnitCounter::IsButtonDisabled() const {
    return _button && _button->button && !_button->button->IsEnabled();
}

bool UseMapUnitCounter::TryGetBtnId(int& btnId) const {
    btnId = -1;
    if (!_button) return false;
    btnId = _button->GetBtnId();
    return true;
}

}  // namespace Ostrevan::Ingame::UseMap
