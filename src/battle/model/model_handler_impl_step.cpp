// The order of a step and of a frame.

#include "battle/model/model_handler_impl.h"

#include <functional>
#include "battle/model/model_mngrs.h"
#include "battle/model/summon/summon_to_input.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/map_data.h"
#include "battle/view/effects/fx_dup_handler.h"
#include "battle/view/sound/sound_dup_handler.h"
#include "battle/view/view_handler_impl.h"

namespace Ostrevan::Ingame::Model {

// Runs the rules of one step. Units and zones count first, then queued deals, tile changes, warps
// and summons are carried out in a fixed order; the moving is done in `UpdatePhy`.
void ModelHandlerImpl::CountTimer(float elapsedTime, bool /*firstInFrame*/) {
    ModelMngrs& m = *_mngrs;
    ++_attempt.stepCount;
    CountClockStart(elapsedTime);
    _attempt.ai.CountTimer(elapsedTime);
    // The play clock stands still while the AI is off or a boss death has paused it; the timers
    // below run on regardless.
    if (_attempt.ai.IsOn() && !_attempt.pausePlayTimeByBossDeath) m.playTime.CountTimer(elapsedTime);
    if (m.unitMngr.UpdateBossTimeBuff(m.playTime.GetPlayTime())) _viewHandler->ShowMessage_BossPowerUp();

    m.dieMngr.CountTimer(elapsedTime);
    m.unitMngr.CountTimer(elapsedTime);
    // Clips run with the steps, not with the frames (see UpdatePhy), so every step has events to hand over and the
    // battle is the same at any frame rate.
    m.unitMngr.HandleAnimEvents();
    // Zones may set this, and `CountMapTimers` adds its own causes, so all units are checked for a
    // fall at most once in a step.
    bool newDeathFall = false;
    m.zoneMngr.CountTimer(elapsedTime, newDeathFall);
    // Comes after the clip events and the zones, so that a deal queued by either is applied in
    // this step and not a step late.
    m.dealMngr.ApplyDeals();
    m.destroyTrapMngr.Apply();

    CountMapTimers(elapsedTime, newDeathFall);
    m.mapMngr.CheckPortals(elapsedTime);
    // A portal warp reserved by the check above is carried out within the same step.
    m.warpMngr.ApplyWarps();

    m.unitMngr.Spawn();
    m.summonMngr.CountTimer(elapsedTime);
    m.summonMngr.ApplySummons();
    m.unitMngr.MakeLeaderAura();
    m.marbleMngr.ApplyMarbleGets();
    m.switchMngr.CountTimer(elapsedTime);
    if (_summonToInput) _summonToInput->CountTimer(elapsedTime);

    CheckLeaderInBossRoom();
    if (m.sprinterMngr && _sprint.networkOn) m.sprinterMngr->CountTimer(elapsedTime);
    ConvertResvdPlayTimeToSp(elapsedTime);
    if (IsTimeOver()) KillLeader();
}

void ModelHandlerImpl::CountClockStart(float elapsedTime) {
    // Steps of 1/30 s add up to a little more or less than a round number of seconds.
    constexpr float kTolerance = 1e-4f;
    if (!_attempt.clockStartIn) return;
    *_attempt.clockStartIn -= elapsedTime;
    // For a countdown of 3 s, 90 steps may leave 0.00001 s; without the tolerance the clock would
    // start at step 91.
    if (*_attempt.clockStartIn > kTolerance) return;
    // Emptied first, so the start happens once and a countdown set within `StartClock` would not
    // be wiped out.
    _attempt.clockStartIn.reset();
    StartClock();
}

// Changes the ground, and drops whoever is left without any.
void ModelHandlerImpl::CountMapTimers(float elapsedTime, bool newDeathFall) {
    ModelMngrs& m = *_mngrs;
    if (!_attempt.onExplore) {
        m.tileUpDownMngr.CountTimer(elapsedTime);
        m.mapMngr.CheckTouchArea();
        m.mapMngr.CountTimer(elapsedTime);
    }
    m.mapBlockOffMngr.CountTimer(elapsedTime);
    // `|=` always evaluates its right side. With `||`, a fall already found would skip the call
    // and leave the tile changes undone.
    newDeathFall |= m.tileMap.ApplyTileChanges();
    m.tileUpDownMngr.StartAirborne();
    newDeathFall |= m.tileUpDownMngr.PopResvDeathFall();
    if (newDeathFall) CheckDeathFallAll();
}

void ModelHandlerImpl::CheckDeathFallAll() {
    _mngrs->unitMngr.ForEachUnit([this](Unit* unit) { CheckDeathFall(unit); });
}

bool ModelHandlerImpl::CheckDeathFall(Unit* unit) {
    if (!unit || unit->IsFlagOn(NoDeathFallMask)) return false;
    // With a radius of 0 only the root position counts: a body that merely hangs over the edge
    // does not fall.
    if (!_mngrs->tileMap.IsInOffTiles(unit->GetPhy()->GetRootPos(), /*radius=*/0)) return false;
    StartDie(unit, unit->GetTeamId(), /*deathFall=*/true, /*instant=*/false, /*canActivateBerserker=*/false,
             /*toHideGoldBox=*/false);
    return true;
}

void ModelHandlerImpl::CheckLeaderInBossRoom() {
    if (!_attempt.needCheckLeaderInBossRoom) return;
    _mngrs->unitMngr.CheckLeaderInBossRoom(_attempt.needCheckLeaderInBossRoom);
    const Team* myTeam = GetMyTeam();
    if (myTeam && myTeam->IsLeaderInBossRoom()) SetMyLeaderIntoBossRoom();
}

void ModelHandlerImpl::SetMyLeaderIntoBossRoom() {
    // The leader may be found in the room step after step; without this guard the time limit and
    // the music would start anew each time.
    if (_attempt.myLeaderInBossRoom) return;
    _attempt.myLeaderInBossRoom = true;
    StartBossRoomTimeLimit();
    const Setting::MapData* mapData = GetMapData();
    if (mapData && mapData->bossRoomBgm) _viewHandler->PlayMusic(mapData->bossRoomBgm.get(), /*isDefault=*/true);
    // Hides the message only if `SetWaveBaseDead` was the one to show it.
    if (_attempt.needUnlockWyvelSkillInBossRoom) _viewHandler->HideEventUi(kWyvelSkillLockedEventUi);
    _attempt.needUnlockWyvelSkillInBossRoom = false;
}

void ModelHandlerImpl::StartBossRoomTimeLimit() {
    if (const Setting::MapData* mapData = GetMapData())
        _mngrs->playTime.SetBossRoomTimeLimit(mapData->bossRoomTimeLimit);
}

// The time that is left is paid out as SP, in place of the regular gain until the leader enters the boss room.
void ModelHandlerImpl::ResvPlayTimeToSp() {
    _mngrs->playTime.ResvTimeAll();
    Unit* leader = _mngrs->unitMngr.GetMyLeader();
    // A leader who is already kept in the boss room goes on with the regular gain, since the pause
    // is meant to last only until that room is entered.
    if (leader && leader->GetSp() && !leader->GetPhy()->DoesNeedKeepInBossRoom()) leader->GetSp()->PauseTick();
}

void ModelHandlerImpl::ConvertResvdPlayTimeToSp(float elapsedTime) {
    const bool converting = _mngrs->playTime.HasResvdTime();
    // Called in every step, with false as well, so that the view also learns when the reserve is
    // used up.
    _viewHandler->ShowLeaderSpUpWhenWaveBaseDie(converting);
    if (!converting) return;

    // Taken before the leader is looked up, so the reserve is drawn on even when there is nobody
    // to receive SP.
    const float time = _mngrs->playTime.UseResvdTime(elapsedTime);
    const Unit* leader = _mngrs->unitMngr.GetMyLeader();
    Sp* sp = leader ? leader->GetSp() : nullptr;
    if (!sp) return;
    // Read before the conversion, to catch the one step in which SP passes the maximum; while it
    // stays above, the summon cooldowns are not cleared again.
    const bool wasOverMax = sp->IsOverMax();
    sp->ConvertTimeToSp(time);
    if (!wasOverMax && sp->IsOverMax() && leader->GetSkillCtrl()) leader->GetSkillCtrl()->ClearAllSummonCools();
}

void ModelHandlerImpl::UpdateLeaderAi() {
    _mngrs->unitMngr.UpdateLeaderAi();
}

void ModelHandlerImpl::UpdateWyvelAi() {
    _mngrs->unitMngr.UpdateWyvelAi();
}

void ModelHandlerImpl::UpdateBossAi() {
    _mngrs->unitMngr.UpdateBossAi();
}

void ModelHandlerImpl::UpdateMinionAi(int aiTurn, int totalAiTurnCounts) {
    _mngrs->unitMngr.UpdateMinionAi(aiTurn, totalAiTurnCounts);
}

void ModelHandlerImpl::ResolveLocalAvoidance(float interval) {
    _mngrs->localAvoidanceMngr.ResolveAvoidance(interval);
}

void ModelHandlerImpl::UpdatePhy(float interval) {
    ModelMngrs& m = *_mngrs;
    m.unitMngr.UpdatePhy(interval);
    m.zoneMngr.ApplyEscalatorToZeroMoveUnits(interval);
    m.localAvoidanceMngr.Push(m.tileMap);
    m.missileMngr.UpdatePhy(interval);
    m.zoneMngr.UpdatePhy(interval);
    m.marbleMngr.UpdatePhy(interval);
    // Last, where a frame would run them: what the step has set, the clips act on, and the next step hears of it.
    m.unitMngr.UpdateAnims(interval);
    if (_onStepEnd) {
        // Called through a copy, because the callback may replace or clear `_onStepEnd`, which
        // would destroy the function while it runs.
        const std::function<void()> onStepEnd = _onStepEnd;
        onStepEnd();
    }
}

void ModelHandlerImpl::UpdateView(float elapsedTime, float timeAfterLastPhyUpdate, float restPhyUpdateTime,
                                  float viewTimeRatio) {
    ModelMngrs& m = *_mngrs;
    _viewHandler->UpdateTileView(elapsedTime);
    _viewHandler->GetFxDupHandler()->Update(elapsedTime);
    _viewHandler->GetSoundDupHandler()->Update(elapsedTime);
    m.unitMngr.UpdateView(elapsedTime, timeAfterLastPhyUpdate, viewTimeRatio);
    m.missileMngr.UpdateView(restPhyUpdateTime, viewTimeRatio);
    m.marbleMngr.UpdateView(viewTimeRatio);
    m.zoneMngr.UpdateView(viewTimeRatio);
    m.switchMngr.UpdateView(m.unitMngr.GetMyLeader());
    _viewHandler->UpdateView(elapsedTime);
    if (_summonToInput) _summonToInput->UpdateView(elapsedTime);
    if (m.sprinterMngr) UpdateSprintView();
}

}  // namespace Ostrevan::Ingame::Model
