/*
 * Handles levers and gold boxes from placement to use. SwitchMngr takes switches from a pool, runs
 * their timers and range display, and offers a press to them in list order until one reacts. A
 * successful press pulls the trigger found through the unit's spawner, then either starts a
 * cool-down or kills the unit. A switch whose unit dies is only marked at first; it leaves the
 * list when TryPressSwitch prunes, unless it still has a message.
 */
#include "battle/model/stage/switch.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/control/recycle.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/stage/trigger.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void Switch::Set(Unit* switchUnit, bool locked) {
    const Setting::UnitData& data = *switchUnit->GetUnitData();
    View::UnitView* view = switchUnit->GetView();
    const Setting::SwitchViewData& viewData = view->GetUnitViewData()->switchViewData;

    _switchUnitCache.SetUnit(switchUnit);
    // Doubles as a sign of life: while it is set, IsAlive keeps the switch listed, so it can still
    // answer a press with its message after its unit has died.
    _lockMsgData = viewData.hasDeactivatedMessage ? &viewData : nullptr;
    _alive = true;
    _isGoldBox = data.IsGoldBox();
    _worldMask = switchUnit->GetWorldMask();
    _switchPos = switchUnit->GetPhy()->GetRootPos();
    _switchRadius = switchUnit->GetPhy()->GetDetectRange();
    // The unit's own record can overrule the caller's wish to lock.
    _locked = locked && !data.switchData.unlocked;
    // The item may be a reused one, so its state is cleared here. The rest times can stay as they
    // are, since they are read only after being set again.
    _detected = _onOff = _onCool = _onLockedMsg = _destroyed = false;

    view->ActivateSwitch(!_locked);
    view->SwitchOnOff(false);
}

void Switch::Clear() {
    _switchUnitCache.Clear();
    _lockMsgData = nullptr;
}

bool Switch::IsInSwitchRange(const Unit* unit) const {
    // Measures from the stored position, which is taken at Set and refreshed by a press, and
    // ignores height. A null unit is out of range.
    return unit && SqrLengthXZ(unit->GetPhy()->GetRootPos() - _switchPos) < _switchRadius * _switchRadius;
}

std::optional<Vec3> Switch::GetSpot() const {
    const Unit* unit = _alive ? _switchUnitCache.GetUnit() : nullptr;
    if (IsDead(unit)) return std::nullopt;
    // Asks the unit itself, not _switchPos, so the spot is current even if the unit has moved.
    return unit->GetPhy()->GetRootPos();
}

void Switch::CollectOpenedSpots(std::vector<Vec3>& spots) const {
    const Unit* unit = _alive ? _switchUnitCache.GetUnit() : nullptr;
    // Any missing link from unit to spawner to trigger just adds no spots.
    const IFieldMobSpawner* place = IsDead(unit) ? nullptr : unit->GetFieldMobSpawner();
    if (const ITrigger* trigger = place ? place->GetSwitchOnTrigger() : nullptr) trigger->CollectKillSpots(spots);
}

// The switch ends with its unit.
Unit* Switch::GetLivingUnit() {
    Unit* unit = _switchUnitCache.GetUnit();
    if (!IsDead(unit)) return unit;
    // Both callers ask only while _alive is set, so the effects are hidden once.
    _alive = false;
    if (unit) unit->GetView()->HideSwitchFx();
    return nullptr;
}

void Switch::CountTimer(float elapsedTime) {
    // Counted before the unit check, because a switch without a living unit still needs its
    // message to become available again.
    if (_onLockedMsg) {
        _restLockedMsgTime -= elapsedTime;
        _onLockedMsg = _restLockedMsgTime > 0;
    }
    const Unit* unit = _alive ? GetLivingUnit() : nullptr;
    if (!unit) return;

    if (_onCool) {
        _restCool -= elapsedTime;
        _onCool = _restCool > 0;
        if (!_onCool) unit->GetView()->ActivateSwitch(true);
    }
    // The lock opens for good; nothing but a new Set closes it.
    if (_locked && unit->DoesKnowEnemies()) {
        _locked = false;
        unit->GetView()->ActivateSwitch(true);
    }
}

void Switch::UpdateView(const Unit* myLeader) {
    // Goes on only when the range state has changed, so the view is told once per entry or exit.
    // With no leader, a detected switch is turned off.
    if (!_alive || _locked || IsInSwitchRange(myLeader) == _detected) return;
    _detected = !_detected;
    if (const Unit* unit = _switchUnitCache.GetUnit()) unit->GetView()->DetectSwitch(_detected);
}

bool Switch::CanShowMessageTo(const Unit* pressUnit) const {
    // Only the player's own team gets the message, and not again while the last one is still
    // running.
    return pressUnit->IsMyTeam() && _lockMsgData && !_onLockedMsg;
}

bool Switch::TryPressSwitch(Unit* pressUnit) {
    if (!pressUnit || _destroyed || !(pressUnit->GetWorldMask() & _worldMask)) return false;
    Unit* unit = _alive ? GetLivingUnit() : nullptr;
    const bool usable = unit && !_locked;
    // A locked or dead switch goes on only if it has a message to show this unit.
    if (!usable && !CanShowMessageTo(pressUnit)) return false;

    if (unit) {
        // Brings the stored spot up to date before the range test; once the unit is dead, the last
        // stored one serves.
        _switchPos = unit->GetPhy()->GetRootPos();
        _switchRadius = unit->GetPhy()->GetDetectRange();
        // A cooling switch swallows nothing: it returns false, so the next switch in the list can
        // take the press.
        if (_onCool) return false;
    }
    if (!IsInSwitchRange(pressUnit)) return false;

    // Also after a real press, so that a button still held does not bring the message up at once.
    if (_lockMsgData) {
        _onLockedMsg = true;
        _restLockedMsgTime = _lockMsgData->deactivatedMessageTime;
    }
    if (usable) {
        Press(unit, pressUnit);
    } else if (auto* view = View::ViewHandler::instance()) {
        // _lockMsgData is set here, since an unusable switch passes the check above only through
        // CanShowMessageTo.
        view->ShowMessage(_lockMsgData->deactivatedMessageLocalId, _lockMsgData->deactivatedMessage,
                          _restLockedMsgTime);
    }
    return true;
}

void Switch::Press(Unit* switchUnit, Unit* pressUnit) {
    // Flipped first, because the new state picks the trigger: the first press pulls the switch-on
    // trigger, the second the switch-off one.
    _onOff = !_onOff;
    if (const IFieldMobSpawner* place = switchUnit->GetFieldMobSpawner()) {
        ITrigger* trigger = _onOff ? place->GetSwitchOnTrigger() : place->GetSwitchOffTrigger();
        if (trigger) trigger->PullBySwitch(_onOff);
    }

    const Setting::SwitchData& data = switchUnit->GetUnitData()->switchData;
    View::UnitView* view = switchUnit->GetView();
    pressUnit->SetNoActionTime(data.noLeaderMoveTime);
    // Once set, later presses are refused before the message is even considered.
    _destroyed = data.destroyAfterPulled;
    if (data.hasOnOff) {
        _onCool = true;
        _restCool = data.onOffCool;
        view->ActivateSwitch(false);
        view->SwitchOnOff(_onOff);
    } else {
        // A switch without an off state is used up, and is marked so before its unit starts to
        // die.
        _alive = false;
        view->HideSwitchFx();
        ModelHandler::instance()->StartDie(switchUnit, pressUnit->GetTeamId(), false, false, false, false);
    }
    pressUnit->TriggerBoxOpenEvents();
}

void SwitchMngr::MakeSwitch(Unit* switchUnit, bool locked) {
    if (!switchUnit || !switchUnit->IsFlagOn(UnitFlag::Inborn_Switch)) return;
    Switch* made = _pool.MakeItem();
    made->Set(switchUnit, locked);
    _list.Add(made);
}

void SwitchMngr::ResetMngr() {
    RecycleAll(_list, _pool);
}

void SwitchMngr::CountTimer(float elapsedTime) {
    for (Switch* item : _list) item->CountTimer(elapsedTime);
}

void SwitchMngr::UpdateView(const Unit* myLeader) {
    for (Switch* item : _list) item->UpdateView(myLeader);
}

bool SwitchMngr::TryPressSwitch(Unit* pressUnit) {
    if (!pressUnit) return false;
    // A press can kill the wave base and with it the gold boxes, so the list is only pruned afterwards.
    bool reacted = false;
    for (Switch* item : _list) {
        // List order decides between switches whose ranges overlap.
        reacted = item->TryPressSwitch(pressUnit);
        if (reacted) break;
    }
    RecycleIf(_list, _pool, [](const Switch& item) { return !item.IsAlive(); });
    return reacted;
}

void SwitchMngr::CollectSpots(bool goldBoxes, std::vector<Vec3>& spots) const {
    for (const Switch* item : _list) {
        if (item->IsGoldBox() != goldBoxes) continue;
        if (const std::optional<Vec3> spot = item->GetSpot()) spots.push_back(*spot);
        if (!goldBoxes) item->CollectOpenedSpots(spots);
    }
}

void SwitchMngr::CollectPressSpots(std::vector<Vec3>& spots) const {
    for (const Switch* item : _list)
        if (!item->IsGoldBox())
            if (const std::optional<Vec3> spot = item->GetSpot()) spots.push_back(*spot);
}

void SwitchMngr::KillGoldBoxs(int worldMask) {
    // Tests the world by mask overlap, so gold boxes of other worlds stay. Those with a message
    // left go as well.
    RecycleIf(_list, _pool, [worldMask](const Switch& item) { return item.IsGoldBox(worldMask); });
}

}  // namespace Ostrevan::Ingame::Model
