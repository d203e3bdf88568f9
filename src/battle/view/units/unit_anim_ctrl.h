#pragma once

#include <vector>

#include "battle/setup/records/model_event_param.h"
#include "battle/view/units/anim_event_recver.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::View {

// Sits beside a unit's animator. It sets the animator's parameters for the unit view, receives the events of its
// clips, and carries the authored parameters that those events point into.
class UnitAnimCtrl : public Component {
public:
    Setting::AnimEventParam animEventParam;
    Setting::ModelEventParam modelEventParam;
    std::vector<Setting::PassiveSkillParamSet> passiveSkillEvents;
    std::vector<Setting::PassiveSkillParamSet> wyvelSkillEvents;
    Setting::PassiveSkillParamSet boxOpenEvents;
    std::vector<Setting::PassiveSkillParamSet> eventsToRoamersWhenRevive;
    std::vector<Setting::PassiveSkillParamSet> eventsToMonstersWhenRevive;
    int leaderAuraZoneIndex5 = -1;
    int leaderAuraZoneIndex6 = -1;
    int leaderAuraZoneIndex7 = -1;
    bool _log = false;

    OSV_FIELDS(animEventParam, modelEventParam, passiveSkillEvents, wyvelSkillEvents, boxOpenEvents,
               eventsToRoamersWhenRevive, eventsToMonstersWhenRevive, leaderAuraZoneIndex5, leaderAuraZoneIndex6,
               leaderAuraZoneIndex7, _log)

    // The stun that a reviving leader gives: the first impact of the deal that the first event names.
    Setting::ImpactParam* GetStunParamWhenRevive(const std::vector<Setting::PassiveSkillParamSet>& sets);
    Setting::ImpactParam* GetRoamerStunParamWhenRevive() { return GetStunParamWhenRevive(eventsToRoamersWhenRevive); }
    Setting::ImpactParam* GetMonsterStunParamWhenRevive() { return GetStunParamWhenRevive(eventsToMonstersWhenRevive); }
    bool TryGetLeaderAuraZoneIndex(int survivalCardCount, int& zoneIndex) const;

    void InitAnimator();
    // The animator beside it, even before it is created.
    Animator* FindAnimator() const;
    // In a battle the model advances the animator with its steps, since hits and deaths are clip events.
    void TieToSteps();
    void Step(float interval);
    // How long ago the latest step was due to be drawn: the pose is drawn that far back.
    void SetDrawLag(float seconds);
    AnimEventRecver* GetEvRecver() { return &_evRecver; }
    // Starts a new life.
    void ResetCtrl();
    void UpdateEventState();
    // Hands the queued events to the model.
    void HandleEvents();
    // Whether the next HandleEvents may do anything, unless the receiver takes an event or the animator changes state
    // before it: events are queued, or some are kept against repeats and the states are not a looping one as last seen.
    bool EventsWait() const;

    // The animator's parameters.
    void SetMove(bool onOff);
    void SetStun(bool onOff);
    void SetAirborne(bool onOff);
    void SetKnockback(bool onOff);
    void SetHit();
    void SetMoveSpeedMultiplier(float multiplier);
    void SetAtkSpeedMultiplier(float multiplier);
    void SetCastingSpeedMultiplier(float multiplier);
    void SetTurnAtkSpeedMultiplier(float multiplier);
    void SetMoveFrontRearEnd();
    void SetLeapAttackEnd();
    void SetRushEnd();
    void SetTurnAttackEnd();
    void SetStartSummon();
    void SetSummonMoveEnd();
    void SetCombo(int comboCount);
    void AddCombo() { SetCombo(_comboCount + 1); }
    void ClearCombo() { SetCombo(0); }
    void SetSkill(int skillIndex);
    void ClearSkill(bool reset);
    void SetCastingFail();
    void SetDie();
    void Pause();
    void Resume();

    // What clips call by name.
    void ActionEnd();
    void AnimStart() {}
    void ShakeUseMap() {}
    void BlackOut() { Send(Type::BlackOut); }
    void BossGaugeOff() { Send(Type::BossGaugeOff); }
    void BossGaugeOn() { Send(Type::BossGaugeOn); }
    void CameraFollow(int paramElem) { Send(Type::CameraFollow, paramElem); }
    void CameraShake(int paramElem) { Send(Type::CameraShake, paramElem); }
    void CameraZoom(int paramElem) { Send(Type::CameraZoom, paramElem); }
    void CanNextSpell() { Send(Type::CanNextSpell); }
    void CastingEnd() { Send(Type::CastingEnd); }
    void CastingStart() { Send(Type::CastingStart); }
    void ComboInputEnd() { Send(Type::ComboInputEnd); }
    void ComboInputStart() { Send(Type::ComboInputStart); }
    void Deal(int paramElem) { Send(Type::Deal, paramElem); }
    void DestroyTrap(int paramElem) { Send(Type::DestroyTrap, paramElem); }
    void DieEnd() { Send(Type::DieEnd); }
    void EventUi(int index) { Send(Type::EventUi, index); }
    void GameObjectOff(int paramElem) { Send(Type::GameObjectOff, paramElem); }
    void GameObjectOn(int paramElem) { Send(Type::GameObjectOn, paramElem); }
    void KillNormalMonster() { Send(Type::KillNormalMonster); }
    void LeaderUiOn() { Send(Type::LeaderUiOn); }
    void LeapAttack(int paramElem) { Send(Type::LeapAttack, paramElem); }
    void LookAtTarget() { Send(Type::LookAtTarget); }
    void LookingTarget(int paramElem) { Send(Type::LookingTarget, paramElem); }
    void Missile(int paramElem) { Send(Type::Missile, paramElem); }
    void MoveFrontRear(int paramElem) { Send(Type::MoveFrontRear, paramElem); }
    void MoveOneStepEnd() { Send(Type::MoveOneStepEnd); }
    void NoAction(int onOff) { Send(Type::NoAction, onOff); }
    void NoMoreSummon() { Send(Type::NoMoreSummon); }
    void NoMoreZoom() { Send(Type::NoMoreZoom); }
    void PauseAiUpdate(int paramElem) { Send(Type::PauseAiUpdate, paramElem); }
    void PlayMusic(int musicParamElem) { Send(Type::PlayMusic, musicParamElem); }
    void ResumeAiUpdate(int paramElem) { Send(Type::ResumeAiUpdate, paramElem); }
    void Rush(int paramElem) { Send(Type::Rush, paramElem); }
    void ShowDefeatResult() { Send(Type::ShowDefeatResult); }
    void ShowEventTarget(float duration) { Send(Type::ShowEventTarget, 0, duration); }
    void ShowSummonTime(float duration) { Send(Type::ShowSummonTime, 0, duration); }
    void ShowWinResult() { Send(Type::ShowWinResult); }
    void StartAlert(int paramElem) { Send(Type::StartAlert, paramElem); }
    void StartFx(int fxParamElem) { Send(Type::StartFx, fxParamElem); }
    void StartSound(int soundParamElem) { Send(Type::StartSound, soundParamElem); }
    void StopAlert(int paramElem) { Send(Type::StopAlert, paramElem); }
    void StopFx(int fxParamElem) { Send(Type::StopFx, fxParamElem); }
    void StopSound(int soundParamElem) { Send(Type::StopSound, soundParamElem); }
    void Suicide() { Send(Type::Suicide); }
    void SummonActionEnd() { Send(Type::SummonActionEnd); }
    void SummonMove() { Send(Type::SummonMove); }
    void SummonUnit(int paramElem) { Send(Type::SummonUnit, paramElem); }
    void TargetUpdate(int paramElem) { Send(Type::TargetUpdate, paramElem); }
    void TileUpDown(int paramElem) { Send(Type::TileUpDown, paramElem); }
    void TimeScale(float scale) { Send(Type::TimeScale, 0, scale); }
    void TurnAttack(int paramElem) { Send(Type::TurnAttack, paramElem); }
    void Warp(int paramElem) { Send(Type::Warp, paramElem); }
    void Zone(int paramElem) { Send(Type::Zone, paramElem); }

    OSV_METHODS(ActionEnd, AnimStart, ShakeUseMap, BlackOut, BossGaugeOff, BossGaugeOn, CameraFollow, CameraShake,
                CameraZoom, CanNextSpell, CastingEnd, CastingStart, ComboInputEnd, ComboInputStart, Deal, DestroyTrap,
                DieEnd, EventUi, GameObjectOff, GameObjectOn, KillNormalMonster, LeaderUiOn, LeapAttack, LookAtTarget,
                LookingTarget, Missile, MoveFrontRear, MoveOneStepEnd, NoAction, NoMoreSummon, NoMoreZoom,
                PauseAiUpdate, PlayMusic, ResumeAiUpdate, Rush, ShowDefeatResult, ShowEventTarget, ShowSummonTime,
                ShowWinResult, StartAlert, StartFx, StartSound, StopAlert, StopFx, StopSound, Suicide, SummonActionEnd,
                SummonMove, SummonUnit, TargetUpdate, TileUpDown, TimeScale, TurnAttack, Warp, Zone)

protected:
    void OnCreate() override { InitAnimator(); }

private:
    using Type = Setting::AnimEventType;

    bool Send(Type type, int paramElem = 0, float floatVal = 0);
    void SetTrigger(int parameter);
    void SetHeldState(int flag, int startTrigger, bool onOff);
    void ClearInterruptions();

    Handle<Animator> _animator;
    AnimEventRecver _evRecver;
    int _comboCount = 0;
    bool _move = false;

    // The animator's states when they were last looked at.
    bool _hasCurStateHash = false;
    int _curStateHash = 0;
    bool _hasNextStateHash = false;
    int _nextStateHash = 0;
};

}  // namespace Ostrevan::Ingame::View
