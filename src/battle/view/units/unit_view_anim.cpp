// The unit view's animation requests. Those that cut a clip short also stop the effects that the clip started.
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::View {

namespace {

// Long enough to see the boss's whole fall, which ends the battle. Without damping, so that the controls stay live.
constexpr float kBossFallLook = 3.5f;

}  // namespace

void UnitView::Die() {
    if (_anim) _anim->SetDie();
    if (IViewHandler* view = ViewHandler::instance()) {
        if (_parts.IsMyLeader()) {
            view->ShowTarget(nullptr, nullptr);
        } else {
            // The battle is won as he falls: the camera turns from the crowd to him, so that the fall is seen, and his
            // bar reads that he has none of his health left.
            if (_parts.IsMyBoss()) {
                view->SetCameraTempTarget(GetTr(), kBossFallLook, /*damping=*/false);
                view->ShowBossHp(0, 0);
            }
            view->HideTarget(this);
            // A body that stays where it fell, as a boss's does, leaves no ring of the living on the ground.
            ShadowOnOff(false);
        }
    }
    ClearFxs();
}

void UnitView::Move(bool onOff) {
    if (_anim) _anim->SetMove(onOff);
    _onMove = onOff;
    if (!onOff || !_onLevitation) SwitchMoveParts(onOff, false);
}

void UnitView::Airborne(bool onOff, Vec3 dir) {
    if (_anim) _anim->SetAirborne(onOff);
    if (!onOff) StartOwnFx(_unitViewData->airborneLandingFx, dir, true, true);
    ClearFxs();
}

void UnitView::Hit() {
    if (_anim) _anim->SetHit();
}

void UnitView::Stun(bool onOff) {
    if (_anim) _anim->SetStun(onOff);
    ClearFxs();
}

void UnitView::Knockback(bool onOff) {
    if (_anim) _anim->SetKnockback(onOff);
    ClearFxs();
}

void UnitView::SetMoveSpeedMultiplier(float multiplier) {
    if (_anim) _anim->SetMoveSpeedMultiplier(multiplier);
}

void UnitView::SetAtkSpeedMultiplier(float multiplier) {
    if (_anim) _anim->SetAtkSpeedMultiplier(multiplier);
}

void UnitView::SetCastingSpeedMultiplier(float multiplier) {
    if (_anim) _anim->SetCastingSpeedMultiplier(multiplier);
}

void UnitView::SetTurnAtkSpeedMultiplier(float multiplier) {
    if (_anim) _anim->SetTurnAtkSpeedMultiplier(multiplier);
}

void UnitView::StopMoveFrontRear() {
    if (_anim) _anim->SetMoveFrontRearEnd();
    ClearFxs();
}

void UnitView::StopLeapAttack() {
    if (_anim) _anim->SetLeapAttackEnd();
    ClearFxs();
}

void UnitView::StopRush() {
    if (_anim) _anim->SetRushEnd();
    ClearFxs();
}

void UnitView::StopTurnAttack() {
    if (_anim) _anim->SetTurnAttackEnd();
    ClearFxs();
}

void UnitView::Combo() {
    if (_anim) _anim->AddCombo();
}

void UnitView::Skill(int skillIndex) {
    if (_anim) _anim->SetSkill(skillIndex);
    ClearFxs();
}

void UnitView::StopSkill() {
    if (_anim) _anim->ClearSkill(false);
    ClearFxs();
}

void UnitView::CastingFail() {
    if (_anim) _anim->SetCastingFail();
    ClearFxs();
}

void UnitView::StartSummon() {
    if (_anim) _anim->SetStartSummon();
}

void UnitView::StopSummonMove() {
    if (_anim) _anim->SetSummonMoveEnd();
    ClearFxs();
}

void UnitView::PauseByShock() {
    if (_anim) _anim->Pause();
}

void UnitView::ResumeFromShock() {
    if (_anim) _anim->Resume();
}

}  // namespace Ostrevan::Ingame::View
