/*
 * Lifts a unit's view, holds it up for a time and lowers it again. CountTimer runs down the time
 * of the phase and moves on to the next, while UpdatePhy separately moves the height toward the
 * goal of the present phase. Heights and durations come from the shared settings. A hit on a unit
 * already levitating goes to Add, which can prolong the hold or turn a descent back into a rise.
 */
#include "battle/model/processors/levitation.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {
namespace {

using Setting::SharedSystemData;

// Below this height or duration the unit jumps instead of gliding.
constexpr float kMinGlide = 0.001f;

// Without the shared data each setting reads as zero or false, and the height and durations of a
// levitation are then 0.
template <class T>
T Shared(T SharedSystemData::*setting) {
    const SharedSystemData* shared = SharedSystemData::instance();
    return shared ? shared->*setting : T{};
}

}  // namespace

float Levitation::GetMaxY() {
    return Shared(&SharedSystemData::levitationHeight);
}

float Levitation::GetUpDownDuration() {
    return Shared(&SharedSystemData::levitationUpDuration);
}

bool Levitation::DoesShowTimeBarOnlyForLeader() {
    return Shared(&SharedSystemData::levitationTimeBarForLeader);
}

bool Levitation::DoesShowTiemBarForAllUnits() {
    return Shared(&SharedSystemData::levitationTimeBarForAllUnits);
}

void Levitation::ReadUpDownSpeed() {
    _hasUpDownSpeed = GetMaxY() >= kMinGlide && GetUpDownDuration() >= kMinGlide;
    // A height of 2 over 0.5 gives a speed of 4. The lower bounds above keep the divisor away from
    // zero.
    _upDownSpeed = _hasUpDownSpeed ? GetMaxY() / GetUpDownDuration() : 0.0f;
}

void Levitation::SetUnit(Unit* unit, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                         UnitId* makerId) {
    _owner = unit;
    // Only the hold. With 0.5 each for up and down, a duration of 3 shows 4 on the HUD.
    _airTime = duration;
    _localPosY = 0.0f;
    _phase = Phase::Rising;
    _restTime = GetUpDownDuration();

    unit->SetLevitation(this);
    unit->GetView()->OnOffLevitation(true);
    ShowHud(_restTime + _airTime + GetUpDownDuration());
    _fxAndSound.Show(unit, buffData, hitDir, makerId);
}

void Levitation::Add(const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId) {
    if (!_owner) return;
    // A hit never shortens a levitation: with 1.2 of the hold left, 1.0 changes nothing and 2.0
    // sets the rest to 2.0. While sinking, any hit lifts the unit again.
    const bool prolongs = _phase == Phase::Sinking || duration > (_phase == Phase::Rising ? _airTime : _restTime);
    if (prolongs && _phase == Phase::Holding) {
        _restTime = duration;
        ShowHud(GetUpDownDuration() + duration);
    } else if (prolongs) {
        // Rising again takes only the time for the missing height: from 0.5 up to 2 at speed 4
        // that is 0.375. A unit still rising keeps its rest time.
        if (_phase == Phase::Sinking) _restTime = _hasUpDownSpeed ? (GetMaxY() - _localPosY) / _upDownSpeed : 0.0f;
        _phase = Phase::Rising;
        _airTime = duration;
        ShowHud(_restTime + duration + GetUpDownDuration());
    }
    _fxAndSound.Renew(_owner, buffData, hitDir, makerId, prolongs);
}

void Levitation::UpdatePhy(float interval) {
    if (!_owner || _phase == Phase::Holding) return;
    const float goal = _phase == Phase::Rising ? GetMaxY() : 0.0f;
    _localPosY = _hasUpDownSpeed ? MoveTowards(_localPosY, goal, _upDownSpeed * interval) : goal;
    _owner->GetView()->SetNextLocalPos(kUp * _localPosY);
}

void Levitation::CountTimer(float elapsedTime) {
    Unit* owner = _owner;
    if (!owner) return Destroy();
    _restTime -= elapsedTime;
    if (_restTime > 0.0f) return;

    switch (_phase) {
        case Phase::Rising:
            _phase = Phase::Holding;
            // Time overrun in the last phase is not carried over, so one call ends at most one
            // phase.
            _restTime = _airTime;
            break;
        case Phase::Holding: StartDown(); break;
        case Phase::Sinking:
            Destroy();
            // Comes after Destroy, which has cleared the unit's link to this levitation; the local
            // copy of the owner is needed because _owner is null by then.
            ModelHandler::instance()->CheckDeathFall(owner);
            break;
    }
}

void Levitation::StartDown() {
    // A second call while sinking must not start the descent time afresh.
    if (std::exchange(_phase, Phase::Sinking) == Phase::Sinking) return;
    _restTime = GetUpDownDuration();
    // Only the effect ends here; the sound goes on until Destroy.
    _fxAndSound.HideFx(_owner);
    if (_owner) _owner->GetView()->StartLevitationDownFx();
}

void Levitation::Destroy() {
    // Has to run while _owner is still set, since the time bar and the icon are hidden through it.
    HideHud();
    _fxAndSound.Hide(_owner);
    if (Unit* owner = std::exchange(_owner, nullptr)) {
        owner->SetLevitation(nullptr);
        owner->GetView()->OnOffLevitation(false);
    }
    ReturnToPool();
}

bool Levitation::HasTimeBar() const {
    return _owner && _buffIconOnOff.IsOn() &&
           (DoesShowTiemBarForAllUnits() || (DoesShowTimeBarOnlyForLeader() && _owner->IsLeader()));
}

void Levitation::ShowHud(float hudRestTime) {
    // The icon comes first because HasTimeBar asks whether it is on. HideHud goes the other way
    // round for the same reason.
    _buffIconOnOff.ShowIcon(_owner, Setting::ImpactType::Levitation, true, hudRestTime, hudRestTime, true);
    if (HasTimeBar()) _owner->GetView()->ShowSummonTime(hudRestTime);
}

void Levitation::HideHud() {
    if (HasTimeBar()) _owner->GetView()->HideSummonTime();
    _buffIconOnOff.HideIcon(_owner);
}

void LevitationMngr::Start(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                           UnitId* makerId) {
    if (!target || !buffData || target->IsFlagOn(NoLevitationMask)) return;
    if (ILevitation* running = target->GetLevitation()) {
        running->Add(buffData, duration, hitDir, makerId);
    } else {
        Levitation::Make(_pool)->SetUnit(target, buffData, duration, hitDir, makerId);
    }
}

}  // namespace Ostrevan::Ingame::Model
