// How a unit passes steps and frames on to its parts and controllers. Any call may end the unit's life and empty the
// slots, so each slot is read only when its turn comes.

#include <cstdint>
#include <utility>

#include "battle/model/common/ingame_updater.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/i_alert_ctrl.h"
#include "battle/model/units/i_barricade.h"
#include "battle/model/units/i_berserker.h"
#include "battle/model/units/i_bodyguarding.h"
#include "battle/model/units/i_buff_on_off.h"
#include "battle/model/units/i_buff_up_down.h"
#include "battle/model/units/i_deal_on_hit.h"
#include "battle/model/units/i_detector_ctrl.h"
#include "battle/model/units/i_followed_mode.h"
#include "battle/model/units/i_following_mode.h"
#include "battle/model/units/i_levitation.h"
#include "battle/model/units/i_local_avoidance.h"
#include "battle/model/units/i_move_to_input.h"
#include "battle/model/units/i_roaming.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/i_spawner.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/i_targeting.h"
#include "battle/model/units/marble_unit.h"
#include "battle/model/units/mover_in_tile_map.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/trap.h"
#include "battle/model/units/unit.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "battle/view/units/unit_view.h"
#include "engine/anim/animator.h"
#include "engine/render/watch.h"

namespace Ostrevan::Ingame::Model {

template <class Visit>
void Unit::ForEachCtrlSlot(Visit visit) {
    const auto visitAll = [&](auto&... slots) { (visit(slots), ...); };
    visitAll(_moverInTileMap, _trap, _barricade, _actionCtrl, _levitation, _immortal, _immuneCC, _buffUpDown,
             _targeting, _skillCtrl, _alertCtrl, _localAvoidance, _bodyguarding, _moveToInput, _followedMode,
             _followingMode, _roaming, _detectorCtrl, _dealOnHit, _berserker, _marbleUnit);
}

void Unit::DestroyCtrls() {
    ForEachCtrlSlot([](auto* ctrl) {
        if (ctrl) ctrl->Destroy();
    });
    NullCtrls();
}

void Unit::NullCtrls() {
    ForEachCtrlSlot([](auto*& ctrl) { ctrl = nullptr; });
    _stepCounts->targetingInUse = nullptr;
    _actionsCounted = false;
    _roamsOrDetects = false;
    _phyCtrl = nullptr;
}

void Unit::SetLevitation(ILevitation* levitation) {
    _levitation = levitation;
    SetFlag(UnitFlag::State_Levitation, levitation != nullptr);
    if (levitation) WakeCount();
}

void Unit::SetImmortal(IBuffOnOff* immortal) {
    _immortal = immortal;
    SetFlag(UnitFlag::State_Immortal, immortal != nullptr);
    if (immortal) WakeCount();
}

void Unit::SetImmuneCC(IBuffOnOff* immuneCC) {
    _immuneCC = immuneCC;
    SetFlag(UnitFlag::State_ImmuneCC, immuneCC != nullptr);
    if (immuneCC) WakeCount();
}

void Unit::CountTimer(float elapsedTime, UnitStepCounts& counts) {
    const bool step = StepCountdown::IsStep(elapsedTime);
    _phy.UpdateToNext();
    // Most units, most steps, have nothing to count but the steps themselves.
    if (step && counts.timerTicks + 1 < counts.wakeTick) {
        ++counts.timerTicks;
        ++counts.buffUpDownTicks;
        ++counts.skillTicks;
        if (ITargeting* targeting = counts.targetingInUse) {
            counts.targetingInUse = nullptr;
            targeting->CountTimer(elapsedTime);
        }
        return;
    }
    CountParts(elapsedTime, step);
    // The parts and controllers may have ended the unit's life or given it more to count; what is left decides.
    counts.wakeTick = CountsEachStep() ? 0 : _buffUpDown ? _buffUpDownWakeTick : UINT64_MAX;
}

bool Unit::CountsEachStep() const {
    return _stat.HasSpeedsToApply() || _sp || _spawner || _squad || (_actionsCounted && _actionCtrl) || _levitation ||
           _immortal || _immuneCC || (_skillCtrl && _skillsCountSteps) || (_alertCtrl && _hasAlerts) ||
           (_dealOnHit && _dealOnHit->HasReactions()) || _berserker;
}

void Unit::CountParts(float elapsedTime, bool step) {
    UnitStepCounts& counts = *_stepCounts;
    _stat.CountTimer(elapsedTime);
    if (_sp) _sp->CountTimer(elapsedTime);
    if (_spawner) _spawner->CountTimer(elapsedTime);
    if (_squad) _squad->CountTimer(elapsedTime);
    if (step) {
        ++counts.timerTicks;
    } else {
        _noActionTimer.CountBy(elapsedTime, counts.timerTicks);
    }
    // The controllers, in one function with the parts above. The buffs and the skills count on ticks that move on
    // where each of them stands in this order, and a step touches them only where one of their counts may end or a
    // card's cool-down runs; a count of another length reaches them always.
    if (_actionsCounted && _actionCtrl) _actionCtrl->CountTimer(elapsedTime);
    if (_levitation) _levitation->CountTimer(elapsedTime);
    if (_immortal) _immortal->CountTimer(elapsedTime);
    if (_immuneCC) _immuneCC->CountTimer(elapsedTime);
    if (step) ++counts.buffUpDownTicks;
    if (_buffUpDown && (!step || counts.buffUpDownTicks >= _buffUpDownWakeTick)) _buffUpDown->CountTimer(elapsedTime);
    if (ITargeting* targeting = std::exchange(counts.targetingInUse, nullptr)) targeting->CountTimer(elapsedTime);
    if (step) ++counts.skillTicks;
    if (_skillCtrl && (!step || _skillsCountSteps)) _skillCtrl->CountTimer(elapsedTime);
    if (_alertCtrl && _hasAlerts) _alertCtrl->CountTimer(elapsedTime);
    if (_dealOnHit && _dealOnHit->HasReactions()) _dealOnHit->CountTimer(elapsedTime);
    if (_berserker) _berserker->CountTimer(elapsedTime);
}

void Unit::UpdatePhy(float interval) {
    // The targeting's step only watches a monster that knows of enemies and may not yet be hit by allied traps; the
    // unit tells that from its own fields.
    if (_targeting && IsMonster() && _doesKnowEnemies && !_canBeHitByAllianceTraps) _targeting->UpdatePhy(interval);
    if (_phyCtrl && _actionCtrl) _phyCtrl->UpdatePhy(interval);
    if (_levitation) _levitation->UpdatePhy(interval);
    if (_alertCtrl && _hasAlerts) _alertCtrl->UpdatePhy(interval);
    if (!_roamsOrDetects) return;
    if (_roaming) _roaming->UpdatePhy(interval);
    if (_detectorCtrl) _detectorCtrl->UpdatePhy(interval);
}

void Unit::UpdateView(float elapsedTime, float timeAfterLastPhyUpdate, float timeRatio) {
    // The lag only places the pose that is drawn.
    if (View::UnitAnimCtrl* anim = Watch::IsOn() ? _view->GetAnim() : nullptr)
        anim->SetDrawLag(IngameUpdater::PhyUpdateInterval - timeAfterLastPhyUpdate);
    // The body's size lies apart from what the rest of this reads, so it is looked up only for a frame with work.
    if (const bool onGround = !IsFlagOn(OverAirMask); !_view->RestsThisFrame(onGround))
        _view->UpdateFrame(elapsedTime, timeRatio, onGround, _phy.GetBodyRadius());
    if (_sp) _sp->UpdateView(IsMyLeader());
    if (_spawner) _spawner->UpdateView();
    // Only the leader is dealt cards; its flag is at hand, the skills are not.
    if (_skillCtrl && IsLeaderOrBoss() && _skillCtrl->HoldsCards()) _skillCtrl->UpdateView();
    if (_alertCtrl && _alertCtrl->HasAlerts()) _alertCtrl->UpdateView(timeAfterLastPhyUpdate, timeRatio);
    if (_detectorCtrl) _detectorCtrl->UpdateView(timeRatio);
}

bool Unit::FrameRests() const {
    // The leader and the boss carry cards, points and bars that a frame shows whether or not they change.
    if (_sp || _spawner || _detectorCtrl || (_alertCtrl && _hasAlerts) || IsLeaderOrBoss()) return false;
    return _view->MayLeaveFrameWork(!IsFlagOn(OverAirMask));
}

void Unit::HandleAnimEvents() {
    UnitAnimWork& work = *_animWork;
    const bool due = std::exchange(work.waits, false) || (work.kept && work.stateChanged);
    View::UnitAnimCtrl* anim = due ? _view->GetAnim() : nullptr;
    if (anim) {
        work.stateChanged = false;
        anim->HandleEvents();
        work.waits = anim->EventsWait();
        work.kept = anim->GetEvRecver()->HasDupCheckData();
    }
    work.ignoreTargetChange = false;
}

namespace {

// Where `mark` lies in `top`'s frame, from the local placements between them alone; `top` itself is left out.
Vec3 PlaceUnder(const Node& mark, const Node& top) {
    Vec3 place = mark.LocalPosition();
    for (const Node* node = mark.Parent(); node && node != &top; node = node->Parent())
        place = node->LocalRotation() * (node->LocalScale() * place) + node->LocalPosition();
    return place;
}

bool IsUnder(const Node& mark, const Node& top) {
    for (const Node* node = &mark; node; node = node->Parent()) {
        if (node == &top) return true;
    }
    return false;
}

}  // namespace

// The figure is drawn between two steps, so neither its drawn place nor its drawn facing may move the mark: the offset
// is built from the pose under the figure's root, turned to the facing that the model gave it.
Vec3 Unit::AtMark(const Node* mark) const {
    if (!mark) return _phy.GetRootPos();
    const Node* root = _view->GetTr();
    const Node* turned = _view->GetRotationTr();
    if (!root || !IsUnder(*mark, *root)) return mark->Position();
    if (!turned || !IsUnder(*mark, *turned)) return _phy.GetRootPos() + (mark->Position() - _view->GetTrPos());

    const Vec3 facing = _view->GetLastForwardNorm();
    const Quat turn = facing == kZero3 ? turned->Rotation() : LookRotation(facing);
    Vec3 offset = mark == turned ? kZero3 : turn * (turned->WorldScale() * PlaceUnder(*mark, *turned));
    if (turned != root) offset += root->Rotation() * (root->WorldScale() * PlaceUnder(*turned, *root));
    return _phy.GetRootPos() + offset;
}

void Unit::TriggerPassiveSkillEvents(int index) {
    if (View::UnitAnimCtrl* anim = _view->GetAnim()) anim->GetEvRecver()->TriggerPassiveSkillEvents(index);
}

void Unit::TriggerWyvelSkillEvents(int index) {
    if (View::UnitAnimCtrl* anim = _view->GetAnim()) anim->GetEvRecver()->TriggerWyvelSkillEvents(index);
}

void Unit::TriggerBoxOpenEvents() {
    if (View::UnitAnimCtrl* anim = _view->GetAnim()) anim->GetEvRecver()->TriggerBoxOpenEvents();
}

}  // namespace Ostrevan::Ingame::Model
