/*
 * Starts, advances and removes the alerts of one unit, drawing them from a pool that AlertCtrlMngr
 * shares among its controllers. Ended alerts are only marked by UpdatePhy and CountTimer;
 * UpdateView is where they leave the list. After a change to the list, NoteAlerts brings the
 * owner's flag up to date.
 */
#include "battle/model/control/alert_ctrl.h"

#include "battle/model/control/alert.h"
#include "battle/model/control/recycle.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"

namespace Ostrevan::Ingame::Model {

void AlertCtrl::SetUnit(Unit* unit, LinkedListNodePool<Alert>& alertPool) {
    _owner = unit;
    _alertPool = &alertPool;
    unit->SetAlertCtrl(this);
}

// Running alerts are not checked for the same paramElem: starting one twice gives two marks, and
// StopAlert removes both.
void AlertCtrl::StartAlert(int paramElem) {
    const Setting::AlertParam* param = _owner ? _owner->GetModelEventParam()->GetAlertParam(paramElem) : nullptr;
    if (!param) return;
    Alert* alert = _alertPool->MakeItem();
    alert->Init(_owner, _owner->GetTarget(), paramElem, param);
    _list.Add(alert);
    NoteAlerts();
}

void AlertCtrl::StopAlert(int paramElem) {
    RecycleIf(_list, *_alertPool, [&](const Alert& alert) { return alert.GetAlertParamElem() == paramElem; });
    NoteAlerts();
}

void AlertCtrl::StopAllAlerts() {
    RecycleAll(_list, *_alertPool);
    NoteAlerts();
}

void AlertCtrl::UpdatePhy(float interval) {
    for (Alert* alert : _list) alert->UpdatePhy(interval);
}

void AlertCtrl::CountTimer(float elapsedTime) {
    for (Alert* alert : _list) alert->CountTimer(elapsedTime);
}

void AlertCtrl::UpdateView(float timeAfterLastPhyUpdate, float timeRatio) {
    if (!_list.GetHead()) return;  // The usual case, each frame for every unit; spares the walk its set-up.
    RecycleIf(_list, *_alertPool, [&](Alert& alert) { return !alert.UpdateView(timeAfterLastPhyUpdate, timeRatio); });
    NoteAlerts();
}

void AlertCtrl::NoteAlerts() {
    if (_owner) _owner->SetHasAlerts(HasAlerts());
}

void AlertCtrl::Destroy() {
    // The owner is detached first, so NoteAlerts inside StopAllAlerts no longer touches it. The
    // alerts go back before the controller itself does.
    if (_owner) std::exchange(_owner, nullptr)->SetAlertCtrl(nullptr);
    StopAllAlerts();
    ReturnToPool();
}

void AlertCtrlMngr::MakeCtrl(Unit* unit) {
    if (unit) AlertCtrl::Make(_pool)->SetUnit(unit, _alertPool);
}

}  // namespace Ostrevan::Ingame::Model
