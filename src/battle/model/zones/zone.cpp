/*
 * Builds a zone from its settings, runs its deals step by step and gives back what it borrowed.
 * Set fills the state that the later calls read, so it has to come first. CountTimer takes over
 * the size reached by the last physics step, checks the bindings, updates the tiles, deals, and
 * only after that lets the run-out of time hand the knockback part to the caller's list, where it
 * finishes without the zone. UpdateView draws the states between two steps. Clear returns the node
 * and the optional parts to their pools.
 */
#include "battle/model/zones/zone.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/skills/skill.h"
#include "battle/model/units/buff_id_maker.h"
#include "battle/model/units/history_recorder.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/model/zones/zone_shape.h"
#include "battle/setup/records/zone_param.h"
#include "battle/view/alerts/alert_abstract.h"
#include "battle/view/common/view_handler.h"
#include "core/go_pool.h"

namespace Ostrevan::Ingame::Model {

using Setting::ZoneParam;

void Zone::Set(int targetWorldMask, Unit& maker, Unit* target, const ZoneParam& zoneParam, const Vec3& targetPos,
               int survivalCardCount, ZoneItemPool& pool, BuffIdMaker& buffIdMaker) {
    const Setting::ImpactAreaShape shape = zoneParam.impactArea.shape;
    // A TargetCircle deals in the worlds the caller names; other shapes deal in the maker's own.
    _dealer.Init(&maker, shape == Setting::ImpactAreaShape::TargetCircle ? targetWorldMask : maker.GetWorldMask());
    _makerCache.SetUnit(&maker);
    _targetCache.SetUnit(target);
    _zoneParam = &zoneParam;
    _buffIdMin = buffIdMaker.AssignId(static_cast<int>(zoneParam.impacts.size()));
    _skillIndex = GetRunningSkillIndex(maker);
    _survivalCardCount = survivalCardCount;

    _alive = true;
    // A duration of 0 means no time limit, so the zone runs until something else ends it.
    _hasTime = zoneParam.duration > FloatToler;
    _restTime = zoneParam.duration;
    // keepImpactsOnlyInArea overrides an authored tick. The lower limit also lets the loop in
    // CountDeals end, since that loop adds the tick until the rest is above 0.
    _hasTick = !zoneParam.keepImpactsOnlyInArea && zoneParam.tick > FloatToler;
    // Starting at 0 makes the first timer step deal at once instead of after a full tick.
    _restTick = 0;
    if (!_hasTick) _hitRecorder = ModelHandler::instance()->MakeTargetingHistoryRecorder();

    // Placement comes first because the view and the knockback below start from _pos and _dirNorm.
    Place(targetPos, pool);
    MakeView(maker);
    if (zoneParam.mine) {
        _mine = pool.MakeMine();
        _mine->Init(pool.GetTileViewPool());
    }
    // A zone that is no rectangle goes without this part, even with the switches set.
    if ((zoneParam.knockbackTrap || zoneParam.deathFall) && IsRectangle(shape)) {
        _knockback = pool.MakeKnockback();
        _knockback->Set(_dealer.worldMask, zoneParam, _pos, _dirNorm);
    }
}

void Zone::MakeView(const Unit& maker) {
    _startFxInBody.Show(_zoneParam->startFxInBody);
    if (View::IViewHandler* view = View::ViewHandler::instance()) {
        if (_survivalCardCount >= 0 && maker.IsMyLeader()) view->ShowMessage_LeaderAura(_survivalCardCount);
        if (view->IsInMyWorld(_dealer.worldMask)) view->StartSound(_dealer.id->ingameId, &_zoneParam->soundParam, _pos);
    }

    GoPool* viewPool = GetViewPool();
    Node* node = viewPool ? viewPool->GetItem(true) : nullptr;
    if (node && _zoneParam->alertPool) _alert = node->GetComponent<View::AlertAbstract>();
    const Vec3& viewPos = _alert ? _alertPos : _pos;
    _viewObj.SetTr(node);
    _viewObj.SetLastPos(viewPos);
    _viewObj.SetLastForwardNorm(_dirNorm);
    // Forces one update; otherwise UpdateView would pass over MakeAlert for a zone of constant
    // size.
    _badView = true;
    if (!node) return;

    node->SetPosition(viewPos);
    node->SetForward(_dirNorm);
    node->SetActive(true);
}

GoPool* Zone::GetViewPool() const {
    return _zoneParam->alertPool ? _zoneParam->alertPool : _zoneParam->objPool;
}

bool Zone::UpdateView(float timeRatio) {
    if (!_alive) return false;
    const bool reshape = std::exchange(_badView, false) || (_alert && _hasSizeChange);
    if (reshape || _zoneParam->followTarget || _rot || _move) _viewObj.UpdateView(timeRatio);
    if (reshape && _alert) {
        // The outline is blended between two steps: at a ratio of 0.25, a width going from 2 to 4
        // is drawn as 2.5.
        _alert->MakeAlert(Lerp(_areaSize.angleOrWidth, _nextAreaSize.angleOrWidth, timeRatio),
                          Lerp(_areaSize.radiusOrLength, _nextAreaSize.radiusOrLength, timeRatio), 0);
    }
    return true;
}

void Zone::CountTimer(float elapsedTime, LinkedList<ZoneKnockback>& knockbackList, ZoneItemPool& pool,
                      bool& newDeathFall) {
    newDeathFall = false;
    _viewObj.UpdateToNextPos();
    _viewObj.UpdateToNextForward();
    _areaSize = _nextAreaSize;
    _alive = _alive && !IsBindingLost();
    // A zone that lost its binding gets no last deal. Its knockback stays with it until Clear, so
    // no reset is run.
    if (!_alive) return;
    if (_knockback) PlaceKnockback(newDeathFall);

    // A zone still deals in the step in which its time runs out, but only for the part of it that it lived.
    const float livedTime = _hasTime ? std::min(elapsedTime, _restTime) : elapsedTime;
    // With 0.03 left and a step of 0.1, the deals get 0.03 and the rest becomes -0.07. The reset
    // below is then advanced by the 0.07 that lie after the zone's end.
    _restTime -= elapsedTime;
    _alive = !_hasTime || _restTime > 0;
    CountDeals(livedTime);

    // The hand-over follows the deals because Deal still reads the range of the knockback.
    if (!_alive && _knockback) {
        // The knockback's CountTimer begins by writing false, so a flag of its own keeps a fall
        // that PlaceKnockback has already reported.
        bool fallByReset = false;
        _knockback->StartReverse(_startFxInBody.Release());
        _knockback->CountTimer(-_restTime, fallByReset);
        knockbackList.Add(std::exchange(_knockback, nullptr));
        newDeathFall |= fallByReset;
    }
    // The mine is also counted in the step in which the zone's time runs out, so it can still go
    // off then.
    if (_mine && _mine->CountTimer(elapsedTime, *_zoneParam)) SetOffMine(pool);
}

// The bindings are checked independently and one lost is enough. Being bound to a skill or a card
// count also requires a living maker.
bool Zone::IsBindingLost() const {
    const ZoneParam& param = *_zoneParam;
    if (param.tillRotEnd && (!_rot || !_rot->IsOnRot())) return true;
    if (_survivalCardCount < 0 && !param.tillCasterDie && !param.tillSkillEnd) return false;

    const Unit* maker = _makerCache.GetUnit();
    if (!maker || maker->IsFlagOn(UnitFlag::State_Die)) return true;
    if (param.tillSkillEnd && (_skillIndex < 0 || GetRunningSkillIndex(*maker) != _skillIndex)) return true;
    if (_survivalCardCount < 0) return false;
    const Team* team = ModelHandler::instance()->GetTeam(maker->GetTeamId());
    // Any difference ends the zone: one set at 3 cards is lost at 2 and at 4.
    return !team || team->GetSurvivalCardCount() != _survivalCardCount;
}

void Zone::PlaceKnockback(bool& newDeathFall) {
    if (_movePhaseDirty || _sizePhaseDirty) {
        _movePhaseDirty = _sizePhaseDirty = false;
        DealAreaSize prev = _areaSize;
        DealAreaSize next = _areaSize;
        // A running change is described by its authored start and end, not by the size it has
        // reached; a dimension at rest has the same value on both sides.
        if (_angleOrWidthChange.running) {
            prev.angleOrWidth = _zoneParam->impactArea.angleOrWidth;
            next.angleOrWidth = _zoneParam->angleOrWidthEnd;
        }
        if (_radiusOrLengthChange.running) {
            prev.radiusOrLength = _zoneParam->impactArea.radiusOrLength;
            next.radiusOrLength = _zoneParam->radiusOrLengthEnd;
        }
        _knockback->UpdateDirection(_prevPhasePos, prev.angleOrWidth, prev.radiusOrLength, _nextPhasePos,
                                    next.angleOrWidth, next.radiusOrLength);
    }
    if (std::exchange(_badKnockback, false))
        _knockback->SetPhy(_pos, _dirNorm, _areaSize.angleOrWidth, _areaSize.radiusOrLength, newDeathFall);
}

// With a tick of 0.5 and nothing left to wait, a step of 1.2 goes -1.2, -0.7, -0.2, 0.3 and so
// deals three times.
void Zone::CountDeals(float elapsedTime) {
    if (!_hasTick) return Deal();
    for (_restTick -= elapsedTime; _restTick <= 0; _restTick += _zoneParam->tick) Deal();
}

// Without a tick this runs every step, and the recorder holds back repeated hits. With a tick the
// recorder is null, so units can be hit again.
void Zone::Deal() {
    const int option =
        DealOption::CanHitInShield | (_zoneParam->keepImpactsOnlyInArea ? DealOption::KeepImpactsOnlyInArea : 0);
    const bool forceToHitDir = _move || _knockback;
    const PosRangeXZ* trapRange = _knockback ? _knockback->GetMaxRange() : nullptr;
    ModelHandler::instance()->ResvDealByZone(&_dealer, nullptr, _hitRecorder, _zoneParam, _buffIdMin, _pos, _dirNorm,
                                             &_areaSize, _hitDir, forceToHitDir, trapRange, option);
}

void Zone::SetOffMine(ZoneItemPool& pool) {
    const ZoneParam& param = *_zoneParam;
    Unit* maker = _makerCache.GetUnit();
    if (param.mineMissile)
        ModelHandler::instance()->ThrowMissile(_dealer.worldMask, maker, nullptr, param.mineMissileIndex, false);
    if (param.mineSkill && maker && maker->GetSkillCtrl())
        maker->GetSkillCtrl()->SetAllowedByZone(param.mineSkillIndex);
    if (!param.oneShotMine) return;

    ReleaseMine(pool);
    // A spent one-shot mine ends the zone unless the zone has another job to go on with.
    const bool hasOtherUse =
        !param.impacts.empty() || param.shield || param.knockbackTrap || param.deathFall || param.escalator;
    _alive = _alive && hasOtherUse;
}

void Zone::ReleaseMine(ZoneItemPool& pool) {
    // The mine gives its tile view back before it is pooled itself.
    if (_mine) _mine->Clear(pool.GetTileViewPool());
    pool.PoolingMine(std::exchange(_mine, nullptr));
}

void Zone::Clear(ZoneItemPool& pool) {
    // This has to precede the reset of _zoneParam, which GetViewPool reads.
    if (Node* node = _viewObj.PopTr()) GoPool::Pooling(node, GetViewPool());
    _alert = nullptr;
    _startFxInBody.Hide();

    _alive = false;
    _zoneParam = nullptr;
    _dealer.Clear();
    _makerCache.Clear();
    _targetCache.Clear();
    if (_hitRecorder) std::exchange(_hitRecorder, nullptr)->Destroy();

    pool.PoolingMove(std::exchange(_move, nullptr));
    pool.PoolingRotate(std::exchange(_rot, nullptr));
    ReleaseMine(pool);
    if (_knockback) _knockback->Clear();
    pool.PoolingKnockback(std::exchange(_knockback, nullptr));
}

}  // namespace Ostrevan::Ingame::Model
