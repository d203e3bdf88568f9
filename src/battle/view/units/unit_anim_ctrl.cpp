/*
 * Turns the unit view's wishes into animator parameters and lets the clips' events through to the
 * receiver. Before an event is checked for repeats, the animator's states are compared with those
 * of the last look, and the receiver forgets what it has kept once a looping state is left or
 * visited anew. The parameter setters lean on one another: stun, airborne, knockback and skill all
 * stop movement, and death and reset first end all of these. Nearly every access tests for the
 * animator, so a unit without one passes through quietly.
 */
#include "battle/view/units/unit_anim_ctrl.h"

#include "engine/anim/animator.h"

namespace Ostrevan::Ingame::View {

namespace {

// The parameters that every unit's animator graph may use.
constexpr int kMove = AnimId("Move");
constexpr int kStun = AnimId("Stun");
constexpr int kAirborne = AnimId("Airborne");
constexpr int kKnockback = AnimId("Knockback");
constexpr int kSkill = AnimId("Skill");
constexpr int kCombo = AnimId("Combo");
constexpr int kStartStun = AnimId("StartStun");
constexpr int kStartAirborne = AnimId("StartAirborne");
constexpr int kStartKnockback = AnimId("StartKnockback");
constexpr int kStartSummon = AnimId("StartSummon");
constexpr int kSummonMoveEnd = AnimId("SummonMoveEnd");
constexpr int kHit = AnimId("Hit");
constexpr int kDie = AnimId("Die");
constexpr int kReset = AnimId("Reset");
constexpr int kCastingFail = AnimId("CastingFail");
constexpr int kMoveFrontRearEnd = AnimId("MoveFrontRearEnd");
constexpr int kLeapAttackEnd = AnimId("LeapAttackEnd");
constexpr int kRushEnd = AnimId("RushEnd");
constexpr int kTurnAttackEnd = AnimId("TurnAttackEnd");
constexpr int kMoveSpeed = AnimId("MoveSpeed");
constexpr int kAtkSpeed = AnimId("AtkSpeed");
constexpr int kCastingSpeed = AnimId("CastingSpeed");
constexpr int kTurnAtkSpeed = AnimId("TurnAtkSpeed");

// SetSkill writes this like any index, so ending a skill runs the same clean-up as starting one.
constexpr int kNoSkill = -1;

}  // namespace

// Looks at the first event of the first set alone and takes its intVal as the deal's index
// whatever the event's type, so the authored list has to begin with that deal. The result points
// into the deal's own impacts and is not a copy; null means that some link of the chain is absent.
Setting::ImpactParam* UnitAnimCtrl::GetStunParamWhenRevive(const std::vector<Setting::PassiveSkillParamSet>& sets) {
    if (sets.empty() || sets[0].events.empty()) return nullptr;
    Setting::DealParam* deal = modelEventParam.GetDealParam(sets[0].events[0].intVal);
    return deal && !deal->impacts.empty() ? &deal->impacts[0] : nullptr;
}

// True says only that the count has a field of its own: with 6 cards and leaderAuraZoneIndex6 left
// at -1, it returns true and a zoneIndex of -1.
bool UnitAnimCtrl::TryGetLeaderAuraZoneIndex(int survivalCardCount, int& zoneIndex) const {
    switch (survivalCardCount) {
        case 5: zoneIndex = leaderAuraZoneIndex5; return true;
        case 6: zoneIndex = leaderAuraZoneIndex6; return true;
        case 7: zoneIndex = leaderAuraZoneIndex7; return true;
        default: zoneIndex = -1; return false;
    }
}

// May be called again at no cost: both OnCreate and the view's constructor call it, whichever
// comes first.
void UnitAnimCtrl::InitAnimator() {
    if (!_animator) _animator = FindAnimator();
}

Animator* UnitAnimCtrl::FindAnimator() const {
    return _animator ? _animator.get() : node()->GetComponent<Animator>();
}

// Does nothing before the animator is found, so InitAnimator has to come first.
void UnitAnimCtrl::TieToSteps() {
    if (_animator) _animator->SetStepped(true);
}

void UnitAnimCtrl::Step(float interval) {
    if (Animator* animator = _animator.get()) animator->Step(interval);
}

void UnitAnimCtrl::SetDrawLag(float seconds) {
    if (_animator) _animator->SetDrawLag(seconds);
}

void UnitAnimCtrl::ResetCtrl() {
    _move = true;  // so that the parameter is written whatever it was
    SetMove(false);
    SetMoveSpeedMultiplier(1);
    SetAtkSpeedMultiplier(1);
    SetCastingSpeedMultiplier(1);
    // This also puts TurnAtkSpeed and the combo back, by way of SetSkill, which is why they are
    // not written above.
    ClearInterruptions();
    if (_animator) _animator->ResetTrigger(kDie);
    SetTrigger(kReset);

    _evRecver.ClearRecvd();
    // States seen in the former life must not be compared with those of the new one.
    _hasCurStateHash = _hasNextStateHash = false;
    _curStateHash = _nextStateHash = 0;
    Resume();
}

void UnitAnimCtrl::SetDie() {
    ClearInterruptions();
    // A reset still pending from ResetCtrl must not compete with the death; ResetCtrl drops a
    // pending kDie in the same way.
    if (_animator) _animator->ResetTrigger(kReset);
    SetTrigger(kDie);
}

// Ends whatever could pull the animator out of a death or a new life.
void UnitAnimCtrl::ClearInterruptions() {
    SetStun(false);
    SetAirborne(false);
    SetKnockback(false);
    ClearSkill(true);
    if (!_animator) return;
    // Turning the flags off above leaves their start triggers pending, so these are dropped one by
    // one.
    for (int trigger : {kHit, kStartStun, kStartAirborne, kStartKnockback, kStartSummon, kSummonMoveEnd})
        _animator->ResetTrigger(trigger);
}

// While a looping state is current or next, each event is accepted once a visit. Finishing a transition into its
// target does not begin a new visit: the target's events have been firing since the transition began.
void UnitAnimCtrl::UpdateEventState() {
    const Animator* animator = _animator.get();  // looked up once: this runs every frame
    if (!animator) {
        _evRecver.ClearDupChecker();
        return;
    }
    const bool inTransition = animator->IsInTransition();
    const Animator::StateInfo current = animator->Current();
    const Animator::StateInfo next = inTransition ? animator->Next() : Animator::StateInfo{};

    if (_evRecver.HasDupCheckData()) {
        const bool changedState = _hasCurStateHash && current.id != _curStateHash;
        const bool arrivedAsExpected = _hasNextStateHash && current.id == _nextStateHash;
        const bool turningBack = inTransition && next.id == _curStateHash;
        // Say A is current and B next at the last look. Finding B current is the expected arrival
        // and keeps the events. Finding B already on its way back to A, or some third state C, is
        // a new visit and clears them.
        const bool newVisit = changedState && (!arrivedAsExpected || turningBack);
        if (newVisit || (!current.loop && !next.loop)) _evRecver.ClearDupChecker();
    }

    // Recorded even when nothing is kept yet: the event that Send is about to pass on may be kept,
    // and the next look then compares with these states.
    _hasCurStateHash = true;
    _curStateHash = current.id;
    _hasNextStateHash = inTransition;
    _nextStateHash = next.id;
}

// With no event held for the repeat check, what the states were is not needed: the next event that is held is looked
// at, with the states, first. So a unit whose clips hold nothing leaves its animator untouched here.
void UnitAnimCtrl::HandleEvents() {
    if (_evRecver.HasDupCheckData()) UpdateEventState();
    _evRecver.HandleEvents();
}

// A look at a looping state that the last look saw as it still is clears nothing and keeps the states as they were.
bool UnitAnimCtrl::EventsWait() const {
    if (_evRecver.HasQueuedEvents()) return true;
    if (!_evRecver.HasDupCheckData()) return false;
    const Animator* animator = _animator.get();
    // Here UpdateEventState would clear the kept events or record the states for the first time,
    // so there is work to do.
    if (!animator || !_hasCurStateHash) return true;
    const bool inTransition = animator->IsInTransition();
    const Animator::StateInfo current = animator->Current();
    const Animator::StateInfo next = inTransition ? animator->Next() : Animator::StateInfo{};
    const bool asLastSeen =
        current.id == _curStateHash && inTransition == _hasNextStateHash && next.id == _nextStateHash;
    return !asLastSeen || !(current.loop || next.loop);
}

bool UnitAnimCtrl::Send(Type type, int paramElem, float floatVal) {
    // Has to precede the check, or an event kept from an earlier visit would refuse the first one
    // of this visit.
    UpdateEventState();
    return _evRecver.RecvEvent(type, paramElem, floatVal, true, _log);
}

void UnitAnimCtrl::ActionEnd() {
    // A refused repeat must not clear a skill that was set in the meantime. The parameter is
    // cleared at once, without waiting for HandleEvents.
    if (Send(Type::ActionEnd)) ClearSkill(false);
}

void UnitAnimCtrl::SetTrigger(int parameter) {
    if (_animator) _animator->SetTrigger(parameter);
}

void UnitAnimCtrl::SetMove(bool onOff) {
    if (_move == onOff) return;
    _move = onOff;
    if (_animator) _animator->SetBool(kMove, onOff);
}

// Turning a state on fires its start trigger on each call, even if the flag was on already, and
// stops movement. Turning it off writes the flag alone and does not resume movement.
void UnitAnimCtrl::SetHeldState(int flag, int startTrigger, bool onOff) {
    if (_animator) _animator->SetBool(flag, onOff);
    if (!onOff) return;
    SetTrigger(startTrigger);
    SetMove(false);
}

void UnitAnimCtrl::SetStun(bool onOff) {
    SetHeldState(kStun, kStartStun, onOff);
}
void UnitAnimCtrl::SetAirborne(bool onOff) {
    SetHeldState(kAirborne, kStartAirborne, onOff);
}
void UnitAnimCtrl::SetKnockback(bool onOff) {
    SetHeldState(kKnockback, kStartKnockback, onOff);
}

void UnitAnimCtrl::SetHit() {
    SetTrigger(kHit);
}
void UnitAnimCtrl::SetMoveFrontRearEnd() {
    SetTrigger(kMoveFrontRearEnd);
}
void UnitAnimCtrl::SetLeapAttackEnd() {
    SetTrigger(kLeapAttackEnd);
}
void UnitAnimCtrl::SetRushEnd() {
    SetTrigger(kRushEnd);
}
void UnitAnimCtrl::SetTurnAttackEnd() {
    SetTrigger(kTurnAttackEnd);
}
void UnitAnimCtrl::SetStartSummon() {
    SetTrigger(kStartSummon);
}
void UnitAnimCtrl::SetSummonMoveEnd() {
    SetTrigger(kSummonMoveEnd);
}

void UnitAnimCtrl::SetMoveSpeedMultiplier(float multiplier) {
    if (_animator) _animator->SetFloat(kMoveSpeed, multiplier);
}

void UnitAnimCtrl::SetAtkSpeedMultiplier(float multiplier) {
    if (_animator) _animator->SetFloat(kAtkSpeed, multiplier);
}

void UnitAnimCtrl::SetCastingSpeedMultiplier(float multiplier) {
    if (_animator) _animator->SetFloat(kCastingSpeed, multiplier);
}

void UnitAnimCtrl::SetTurnAtkSpeedMultiplier(float multiplier) {
    if (_animator) _animator->SetFloat(kTurnAtkSpeed, multiplier);
}

void UnitAnimCtrl::SetCombo(int comboCount) {
    _comboCount = comboCount;
    if (_animator) _animator->SetInt(kCombo, comboCount);
}

// Callers that want a combo count, a turn attack speed or movement with the skill must set them
// afterwards, since all three are put back here.
void UnitAnimCtrl::SetSkill(int skillIndex) {
    ClearCombo();
    SetTurnAtkSpeedMultiplier(1);
    if (_animator) {
        // An end or a failure left pending by the previous skill would otherwise cut the new one
        // short.
        for (int trigger : {kMoveFrontRearEnd, kLeapAttackEnd, kRushEnd, kTurnAttackEnd, kCastingFail})
            _animator->ResetTrigger(trigger);
        _animator->SetInt(kSkill, skillIndex);
    }
    SetMove(false);
}

void UnitAnimCtrl::ClearSkill(bool reset) {
    // Without reset, a unit that has no skill set keeps its combo count and turn attack speed;
    // with it, SetSkill's clean-up runs regardless.
    if (reset || (_animator && _animator->GetInt(kSkill) != kNoSkill)) SetSkill(kNoSkill);
}

void UnitAnimCtrl::SetCastingFail() {
    // Must come before the trigger: SetSkill resets kCastingFail and would wipe it out.
    ClearSkill(false);
    SetTrigger(kCastingFail);
}

void UnitAnimCtrl::Pause() {
    if (_animator) _animator->SetSpeed(0);
}

// Goes back to speed 1, not to a remembered value; the speed multipliers are separate parameters
// and survive a pause.
void UnitAnimCtrl::Resume() {
    if (_animator) _animator->SetSpeed(1);
}

}  // namespace Ostrevan::Ingame::View
