/*
 * Runs the shrinking of the arena, from the start delay to the last falling block, and kills the
 * units whose ground is gone. StartOff sets the delay; CountTimer runs it down and then calls the
 * scheduler, which fills the grid and the list. From the next tick on, CountTimer counts the
 * listed blocks and drops those that have fallen. The grid owns the records and the list only
 * links them.
 */
#include "battle/model/map/map_block_off_mngr.h"

#include "battle/model/combat/i_die.h"
#include "battle/model/common/model_handler.h"
#include "battle/model/map/map_block_off_scheduler.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

namespace {
// The army is lost with the ground under it as it gives way; that is a rule of the stage and not a fault of the
// fight, so the player is told what takes it and where it is safe.
constexpr int kArmyFallsText = 23071;
constexpr const char* kArmyFallsDefault = "The ground gives way under your army: lead it into the boss room!";
constexpr float kArmyFallsTime = 3;
}  // namespace

void MapBlockOffMngr::StartOff(const Vec3& startPos) {
    // During the delay _hasRestTime is set, and once the shrink is scheduled _canOff is off.
    // Either way a later call changes neither the start position nor the delay.
    if (!_canOff || _hasRestTime) return;
    const Setting::SharedSystemData* shared = Setting::SharedSystemData::instance();
    _startPos = startPos;
    _restTime = shared ? shared->mapBlockOffStartDelay : 0.0f;
    _hasRestTime = true;
}

void MapBlockOffMngr::SetHasTrigger(bool onOff) {
    _hasTrigger = onOff;
    // Taking the trigger away does not lift a pause that is already set.
    if (onOff) _paused = true;
}

void MapBlockOffMngr::CountTimer(float elapsedTime) {
    if (_hasRestTime) return CountStartDelay(elapsedTime);
    if (!_list.GetHead()) return;

    // The last block that stays on the list; null stands for the place before the head. It does
    // not move when a block is popped, so GetNext then gives the block that followed.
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
    // The list links records that live in the grid, so it is emptied before they are destroyed.
    _list.PopAll();
    _offArr.Fill(std::nullopt);
    _canOff = true;
    _hasRestTime = false;
    _paused = _hasTrigger;
    _armyFallTold = false;
}

void MapBlockOffMngr::CountStartDelay(float elapsedTime) {
    // The delay runs down even while paused; only the start waits. With a delay of 5 seconds and a
    // pause lifted after 8, the shrink is scheduled on the next tick.
    if (_restTime > 0.0f) _restTime -= elapsedTime;
    if (_paused || _restTime > 0.0f) return;
    _hasRestTime = false;
    ScheduleOff();
}

void MapBlockOffMngr::ScheduleOff() {
    // The exchange comes first, so the one start is used up even without a map setting.
    if (!std::exchange(_canOff, false) || !_mapSetting) return;
    if (_offArr.empty()) _offArr = MapBlockOffGrid(_mapSetting->blockCount_x, _mapSetting->blockCount_z);
    MapBlockOffScheduler(*_mapSetting, _offArr, _list).Schedule(MapBlockOff::kWorldMask, _startPos);
}

void MapBlockOffMngr::ApplyDeathFall() {
    IModelHandler* model = ModelHandler::instance();
    bool armyFalls = false;
    for (Team* team : LastToFirst(model->GetTeams())) {
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            const IDie* die = unit->GetDie();
            // Units that are already dying at once or by a fall are left out, so the death is not
            // started again on each tick.
            if (unit->IsFlagOn(NoDeathFallMask) || (die && (die->IsInstant() || die->IsDeathFall()))) continue;
            if (!IsOverFallenBlock(*unit)) continue;
            // Leaders and units that can never move die as well, but do not bring up the message.
            armyFalls |= unit->IsMyTeam() && !unit->IsLeader() && !unit->IsFlagOn(UnitFlag::Inborn_NoMove);
            model->StartDie(unit, unit->GetTeamId(), true, false, false, false);
        }
    }
    // The exchange is only reached when part of the army falls, so a tick without such a loss does
    // not use up the message.
    if (!armyFalls || std::exchange(_armyFallTold, true)) return;
    if (View::IViewHandler* view = View::ViewHandler::instance())
        view->ShowMessage(kArmyFallsText, kArmyFallsDefault, kArmyFallsTime);
}

bool MapBlockOffMngr::IsOverFallenBlock(const Unit& unit) const {
    int x, z;
    ModelHandler::instance()->GetBlockIdForPos(unit.GetWorldMask(), unit.GetPhy()->GetRootPos(), x, z);
    // Outside the grid there is no ground, so a unit there falls too.
    if (!_offArr.Contains(x, z)) return true;
    const std::optional<MapBlockOff>& off = _offArr(x, z);
    // A block without a record, with time left, or that leaves no pit still carries units.
    return off && off->CanDeathFall() && !off->HasRestTime();
}

}  // namespace Ostrevan::Ingame::Model
