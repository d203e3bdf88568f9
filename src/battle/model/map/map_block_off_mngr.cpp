#include "battle/model/map/map_block_off_mngr.h"

#include "battle/model/combat/i_die.h"
#include "battle/model/common/model_handler.h"
#include "battle/model/map/map_block_off_scheduler.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/shared_system_data.h"

namespace Ostrevan::Ingame::Model {

void MapBlockOffMngr::StartOff(const Vec3& startPos) {
    if (!_canOff || _hasRestTime) return;
    const Setting::SharedSystemData* shared = Setting::SharedSystemData::instance();
    _startPos = startPos;
    _restTime = shared ? shared->mapBlockOffStartDelay : 0.0f;
    _hasRestTime = true;
}

void MapBlockOffMngr::SetHasTrigger(bool onOff) {
    _hasTrigger = onOff;
    if (onOff) _paused = true;
}

void MapBlockOffMngr::CountTimer(float elapsedTime) {
    if (_hasRestTime) return CountStartDelay(elapsedTime);
    if (!_list.GetHead()) return;

    MapBlockOff* prev = nullptr;
    while (MapBlockOff* off = _list.GetNext(prev)) {
        off->CountTimer(elapsedTime);
        if (off->HasRestTime()) {
            prev = off;
        } else {
            _list.PopNext(prev);
        }
    }
    ApplyDeathFall();
}

void MapBlockOffMngr::ResetMngr() {
    _list.PopAll();
    _offArr.Fill(std::nullopt);
    _canOff = true;
    _hasRestTime = false;
    _paused = _hasTrigger;
}

void MapBlockOffMngr::CountStartDelay(float elapsedTime) {
    if (_restTime > 0.0f) _restTime -= elapsedTime;
    if (_paused || _restTime > 0.0f) return;
    _hasRestTime = false;
    ScheduleOff();
}

void MapBlockOffMngr::ScheduleOff() {
    if (!std::exchange(_canOff, false) || !_mapSetting) return;
    if (_offArr.empty()) _offArr = MapBlockOffGrid(_mapSetting->blockCount_x, _mapSetting->blockCount_z);
    MapBlockOffScheduler(*_mapSetting, _offArr, _list).Schedule(MapBlockOff::kWorldMask, _startPos);
}

void MapBlockOffMngr::ApplyDeathFall() const {
    IModelHandler* model = ModelHandler::instance();
    for (Team* team : LastToFirst(model->GetTeams())) {
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            const IDie* die = unit->GetDie();
            if (unit->IsFlagOn(NoDeathFallMask) || (die && (die->IsInstant() || die->IsDeathFall()))) continue;
            if (IsOverFallenBlock(*unit)) model->StartDie(unit, unit->GetTeamId(), true, false, false, false);
        }
    }
}

bool MapBlockOffMngr::IsOverFallenBlock(const Unit& unit) const {
    int x, z;
    ModelHandler::instance()->GetBlockIdForPos(unit.GetWorldMask(), unit.GetPhy()->GetRootPos(), x, z);
    if (!_offArr.Contains(x, z)) return true;
    const std::optional<MapBlockOff>& off = _offArr(x, z);
    return off && off->CanDeathFall() && !off->HasRestTime();
}

}  // namespace Ostrevan::Ingame::Model
