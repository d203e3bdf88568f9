/*
 * Keeps one affliction running on its owner: `Afflict` starts it, `CountTimer` runs it down to
 * `Stop`, and `TryAddToRunning` leads a further hit of the same type to `Add`.
 */
#include "battle/model/processors/crowd_control.h"

#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void CrowdControl::Afflict(Unit* unit, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                           UnitId* makerId) {
    _owner = unit;
    _restTime = duration;
    _fxAndSound.Show(unit, buffData, hitDir, makerId);
    AddToOwner();
}

void CrowdControl::CountTimer(float elapsedTime) {
    _restTime -= elapsedTime;
    if (!_owner || _restTime <= 0.0f) Stop();
}

void CrowdControl::Add(const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId) {
    if (!_owner) return;
    // Durations do not add up: with 2 s left, a hit of 3 s makes it 3 s and a hit of 1 s leaves 2
    // s.
    const bool longer = duration > _restTime;
    if (longer) _restTime = duration;
    _fxAndSound.Renew(_owner, buffData, hitDir, makerId, longer);
}

// False means that nothing was running and the hit has not been used.
bool CrowdControl::TryAddToRunning(Unit* target, ActionType type, const Setting::IBuffData* buffData, float duration,
                                   const Vec3& hitDir, UnitId* makerId) {
    const IActionCtrl* actionCtrl = target->GetActionCtrl();
    IUnitProcessor* running = actionCtrl ? actionCtrl->GetProc(type) : nullptr;
    if (running) running->Add(buffData, duration, hitDir, makerId);
    return running != nullptr;
}

}  // namespace Ostrevan::Ingame::Model
