// The facade watches over a sprint race and reports its end.

#include "battle/model/common/battle_owner.h"
#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/view/common/battle_ui.h"
#include "battle/view/view_handler_impl.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::Model {

// Needs a sprinter manager, which is used without a test. The end flag makes the reward and the
// report happen once; after that only the wait for the particles goes on.
void ModelHandlerImpl::UpdateSprintView() {
    _mngrs->sprinterMngr->UpdateView();
    if (!_sprint.end) {
        // Popups and the result wait for the settings panel to close.
        View::IBattleUi* ui = View::IBattleUi::instance();
        const bool settingOpen = ui && ui->IsOnIngameSetting();
        if (!_mngrs->sprinterMngr->IsPlayerEnd()) {
            CheckSprintNetwork(/*canShowPopup=*/!settingOpen);
        } else if (!settingOpen) {
            _sprint.end = true;
            // The reward comes first, as it starts the particle wait that the result screen
            // depends on.
            MakeSprintReward();
            SendSprintResult();
        }
    }
    CheckSprintRewardParticleEnd();
}

// The rivals run on while the game is in the background; the player does not.
void ModelHandlerImpl::ApplyBackgroundTime(float backgroundTime) {
    if (!_mngrs || !_mngrs->sprinterMngr) return;
    // Checked before the time is counted, so that a race found to be offline doesn't move on. The
    // popup is left to a later `UpdateSprintView`.
    CheckSprintNetwork(/*canShowPopup=*/false);
    if (_sprint.networkOn) _mngrs->sprinterMngr->CountTimer(backgroundTime);
}

// A race that has once lost the network is over.
void ModelHandlerImpl::CheckSprintNetwork(bool canShowPopup) {
    // Asks at most once per interval and only while the network is still held to be on, so nothing
    // here ever turns it on again. Without player data the last state stays.
    if (_sprint.networkOn && Time::RealNow() >= _sprint.nextNetworkCheckTime) {
        if (IBattleOwner* data = PlayerData()) _sprint.networkOn = data->IsOnline();
        _sprint.nextNetworkCheckTime = Time::RealNow() + SprintNetworkCheckInterval;
    }
    if (!canShowPopup || _sprint.networkOn || _sprint.networkOffPopuped || _result.withdrew) return;
    // Marked before the message is requested, so it comes up once however often the check runs.
    _sprint.networkOffPopuped = true;
    if (!_owner || !_owner->ShowNetworkFailExit(WhileAlive([this] { SprintQuit(); }))) SprintQuit();
}

void ModelHandlerImpl::MakeSprintReward() {
    SprinterMngr& race = *_mngrs->sprinterMngr;
    const SceneMngr* scenes = SceneMngr::instance();
    IBattleOwner* data = PlayerData();
    if (scenes && data) {
        const bool goalIn = race.IsPlayerGoalIn();
        // The reward flies from the boss when the player reached the goal, otherwise from where
        // the leader is.
        const Vec3 pos = goalIn ? _mngrs->unitMngr.GetBossPos() : _mngrs->unitMngr.GetMyLeaderPos();
        // Ranks count from 0 inside the race and from 1 outside it: 0 is reported as 1, 3 as 4.
        const auto reward = data->MakeSprintReward(scenes->GetStageId(), goalIn, race.GetPlayerRank() + 1);
        _viewHandler->AddToBag(pos, reward.get());
    }
    _sprint.rewardParticleEnd = false;
    // The time is optional, and 0 is a set value, not an empty one. For a player who withdrew it
    // has already passed, so the wait ends in the same update.
    _sprint.rewardParticleEndTime = _result.withdrew ? 0 : Time::RealNow() + SprintRewardParticleTime;
}

void ModelHandlerImpl::CheckSprintRewardParticleEnd() {
    if (!_sprint.rewardParticleEndTime || Time::RealNow() < *_sprint.rewardParticleEndTime) return;
    // Emptied so that the end is handled once.
    _sprint.rewardParticleEndTime.reset();
    _sprint.rewardParticleEnd = true;
    TryShowSprintResult();
}

// Needs the particles to be over, the answer to be in and the result to be triggered. These can
// come in any order; each place that sets one calls this method, and the last one opens the
// screen.
void ModelHandlerImpl::TryShowSprintResult() {
    if (!_sprint.rewardParticleEnd || !_sprint.resultRecvd || !_sprint.showResultTriggered) return;
    // A race always ends on the screen of a win; the rank and the points tell how it went.
    ShowResultScreen(true, /*isGoldLimited=*/false, _sprint.pointChange);
}

void ModelHandlerImpl::SendSprintResult() {
    const SceneMngr* scenes = SceneMngr::instance();
    IBattleOwner* data = PlayerData();
    if (!scenes || !data) return SprintQuit();

    SprinterMngr& race = *_mngrs->sprinterMngr;
    FinishedRun run{scenes->GetStageId(), "", race.GetPlayerRank() + 1, race.GetPlayerEndTime(), race.IsPlayerGoalIn()};
    // A test run reports only stage and rank, and leaves before the recording is fetched.
    if (scenes->IsOnSprint_TestPlay()) {
        data->TestSprintResult(run.stageId, run.rank, WhileAlive([this, run](bool success, int pointChange) {
                                   OnSprintResultResponse(success, pointChange, run);
                               }));
        return;
    }
    run.playData = race.GetRecordedStr();
    DoSendSprintResult(run);
}

// The callback holds its own copy of the run, because the caller's is gone by the time the answer
// arrives.
void ModelHandlerImpl::DoSendSprintResult(const FinishedRun& run) {
    IBattleOwner* data = PlayerData();
    if (!data || !data->HasProfile()) return SprintQuit();
    if (data->IsOnSprintSeason()) {
        data->SprintResult(run.stageId, run.playData, run.rank, run.playTime, run.goalIn,
                           WhileAlive([this, run](bool success, int pointChange) {
                               OnSprintResultResponse(success, pointChange, run);
                           }));
        return;
    }
    // The season is over, so the run counts as lost and the season's end is shown in place of a
    // result.
    data->SprintLost();
    if (View::IBattleUi* ui = View::IBattleUi::instance()) ui->ShowSeasonEnd();
}

void ModelHandlerImpl::OnSprintResultResponse(bool success, int pointChange, const FinishedRun& run) {
    if (success) {
        _sprint.pointChange = pointChange;
        _sprint.resultRecvd = true;
        return TryShowSprintResult();
    }
    // A player who withdrew isn't asked to retry. The race is also left at once without an owner,
    // or when the owner answers false.
    if (_result.withdrew || !_owner ||
        !_owner->ShowNetworkFailRetry(WhileAlive([this, run] { DoSendSprintResult(run); }),
                                      WhileAlive([this] { SprintQuit(); })))
        SprintQuit();
}

// Records the loss before leaving, provided there is player data to record it in.
void ModelHandlerImpl::SprintQuit() {
    if (IBattleOwner* data = PlayerData()) data->SprintLost();
    Quit();
}

}  // namespace Ostrevan::Ingame::Model
