/*
 * Starts missiles, moves them on and returns finished ones to a pool. `ThrowMissile` either makes
 * a missile directly or makes a launcher that adds missiles to the same list later. `UpdatePhy`
 * moves both, while an ended missile stays in the list until `UpdateView` takes it out. Every
 * object is cleared before it goes back to its pool, so that it keeps no units from its last use.
 */
#include "battle/model/missiles/missile_mngr.h"

#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"

namespace Ostrevan::Ingame::Model {

using Setting::MissileParam;

void MissileMngr::ThrowMissile(int targetWorldMask, Unit* thrower, Unit* target, const MissileParam* missileParam,
                               bool hasTargetPos, const Vec3& targetPos, bool buttonClickFx) {
    if (!thrower || !missileParam) return;
    if (missileParam->multiShot) {
        MissileLauncher* launcher = _launcherPool.MakeItem();
        launcher->Set(targetWorldMask, *thrower, target, *missileParam, hasTargetPos, targetPos, _buffIdMaker,
                      buttonClickFx);
        _launcherList.Add(launcher);
        return;
    }
    Missile* missile = _missilePool.MakeItem();
    // A single missile gets its aim position here, once, whereas a launcher without a fixed
    // position reads it again in each step.
    missile->Set(targetWorldMask, *thrower, target, *missileParam, hasTargetPos ? targetPos : thrower->GetTargetPos(),
                 _buffIdMaker, buttonClickFx);
    _missileList.Add(missile);
}

void MissileMngr::ThrowMissile(int targetWorldMask, Unit* thrower, Unit* target, int paramElem, bool buttonClickFx) {
    // The other overload checks this too, but here the thrower is needed earlier, to look up the
    // parameter.
    if (!thrower) return;
    ThrowMissile(targetWorldMask, thrower, target, thrower->GetModelEventParam()->GetMissileParam(paramElem), false,
                 kZero3, buttonClickFx);
}

void MissileMngr::ThrowMissile(int targetWorldMask, Unit* thrower, Unit* target, const MissileParam* missileParam,
                               const Vec3& targetPos, bool buttonClickFx) {
    ThrowMissile(targetWorldMask, thrower, target, missileParam, true, targetPos, buttonClickFx);
}

void MissileMngr::UpdatePhy(float interval) {
    for (Missile* missile : _missileList) missile->UpdatePhy(interval);

    // Launchers come second, because they give their new missiles the first step themselves.
    MissileLauncher* prev = nullptr;
    // `prev` is the last node that stays. Removing the node after it needs no search, and the next
    // turn then finds the node that moved up into its place.
    while (MissileLauncher* launcher = _launcherList.GetNext(prev)) {
        launcher->UpdatePhy(interval, _missileList, _missilePool);
        if (launcher->IsAlive()) {
            prev = launcher;
            continue;
        }
        launcher->Clear();
        _launcherPool.Add(_launcherList.PopNext(prev));
    }
}

void MissileMngr::UpdateView(float restPhyUpdateTime, float timeRatio) {
    Missile* prev = nullptr;
    while (Missile* missile = _missileList.GetNext(prev)) {
        // A false return means that the missile has ended.
        if (missile->UpdateView(restPhyUpdateTime, timeRatio)) {
            prev = missile;
            continue;
        }
        missile->Clear();
        _missilePool.Add(_missileList.PopNext(prev));
    }
}

// The objects are cleared while they are still listed, and then each whole list goes to its pool
// in one move.
void MissileMngr::ResetMngr() {
    for (MissileLauncher* launcher : _launcherList) launcher->Clear();
    _launcherPool.Add(_launcherList.PopAll());
    for (Missile* missile : _missileList) missile->Clear();
    _missilePool.Add(_missileList.PopAll());
}

}  // namespace Ostrevan::Ingame::Model
