/*
 * Turns one multi-shot throw into single missiles spread over time. `Set` stores the throw and
 * puts the countdown at zero, and `UpdatePhy` lowers it by the step and launches one missile for
 * each interval that has run out. The launcher dies when its count is used up or when `CanGoOn`
 * refuses, and it then launches nothing until `Set` is called again. `Clear` drops the cached
 * units and the borrowed pointers before the object is reused.
 */
#include "battle/model/missiles/missile_launcher.h"

#include "battle/model/skills/skill.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/missile_param.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr float kToler = 1e-4f;

}  // namespace

void MissileLauncher::Set(int targetWorldMask, Unit& thrower, Unit* target, const Setting::MissileParam& missileParam,
                          bool hasTargetPos, const Vec3& targetPos, BuffIdMaker& buffIdMaker, bool buttonClickFx) {
    _targetWorldMask = targetWorldMask;
    _throwerCache.SetUnit(&thrower);
    _targetCache.SetUnit(target);
    _missileParam = &missileParam;
    _targetPos = targetPos;
    _hasTargetPos = hasTargetPos;
    _buffIdMaker = &buffIdMaker;
    // Remembered so that `CanGoOn` can tell when the thrower has left the skill that started the
    // launcher.
    _skillIndex = GetRunningSkillIndex(thrower);
    _restLaunchCount = missileParam.multiShotCount;
    _restLaunchTime = 0;
    _buttonClickFx = buttonClickFx;
    _alive = true;
}

void MissileLauncher::UpdatePhy(float interval, LinkedList<Missile>& missileList,
                                LinkedListNodePool<Missile>& missilePool) {
    Unit* thrower = _throwerCache.GetUnit();
    _alive = _alive && CanGoOn(thrower);
    if (!_alive) return;

    const Setting::MissileParam& param = *_missileParam;
    const bool unlimited = param.multiShotCount < 1;
    // Without a fixed position the aim is read anew in each step, so later shots follow the
    // thrower's target position.
    const Vec3 aimPos = _hasTargetPos ? _targetPos : thrower->GetTargetPos();
    _restLaunchTime -= interval;
    // One step can launch several missiles. With a step of 0.25 and an interval of 0.1, a
    // countdown at 0 goes to -0.25, -0.15 and -0.05, which launches three missiles that fly for
    // 0.25, 0.15 and 0.05, and it ends at 0.05.
    while (_alive && _restLaunchTime <= -kToler) {
        Missile* missile = missilePool.MakeItem();
        // The exchange hands the click effect to the first missile only.
        missile->Set(_targetWorldMask, *thrower, _targetCache.GetUnit(), param, aimPos, *_buffIdMaker,
                     std::exchange(_buttonClickFx, false));
        missileList.Add(missile);
        // It flies for the part of the step that follows its launch.
        missile->UpdatePhy(-_restLaunchTime);

        // With a count but an interval of 0 the countdown never rises, so this is what ends the
        // loop, and all the missiles leave in one step.
        if (!unlimited) _alive = --_restLaunchCount > 0;
        // With neither a count nor an interval, one missile leaves each step.
        _restLaunchTime = unlimited && param.multiShotInterval < kToler ? 0 : _restLaunchTime + param.multiShotInterval;
    }
}

// A launcher bound to a skill stops at once if the thrower was running none when `Set` was called,
// since its index is then negative.
bool MissileLauncher::CanGoOn(const Unit* thrower) const {
    if (!thrower || thrower->IsFlagOn(UnitFlag::State_Die) || !_missileParam) return false;
    return !_missileParam->multiShotUntilSkillEnd ||
           (_skillIndex >= 0 && GetRunningSkillIndex(*thrower) == _skillIndex);
}

void MissileLauncher::Clear() {
    _throwerCache.Clear();
    _targetCache.Clear();
    _missileParam = nullptr;
    _buffIdMaker = nullptr;
}

}  // namespace Ostrevan::Ingame::Model
