// The facade reports a result to the data manager, in the form that the kind of battle needs.

#include "battle/model/common/battle_owner.h"
#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/view/common/battle_ui.h"

namespace Ostrevan::Ingame::Model {

// Gives the owner only when it has player data, so the reporting code needs one null test in place
// of two. Code that merely wants to show a network message uses `_owner` directly, since that
// doesn't depend on player data.
IBattleOwner* ModelHandlerImpl::PlayerData() const {
    return _owner && _owner->HasPlayerData() ? _owner : nullptr;
}

int ModelHandlerImpl::GetProgressLevel() const {
    return _owner ? _owner->GetProgressLevel() : 0;
}

std::shared_ptr<const ISideProfile> ModelHandlerImpl::GetPlayerProfile() const {
    return _owner ? _owner->GetPlayerProfile() : nullptr;
}

// True when the result has to wait for the answer.
bool ModelHandlerImpl::ReportMimic(bool win, const ResultResponse& resultResponse) {
    // The reward is reported at most once per battle: `mimicSent` stays set, also when a revival
    // leads to a second result.
    if (!_result.mimicObtained || _result.mimicSent) return false;
    const SceneMngr* scenes = SceneMngr::instance();
    IBattleOwner* data = PlayerData();
    if (!scenes || !data) return false;

    // Both marks are set before the request goes out. While `resvdOnMimicResponse` is on,
    // `ShowResult` turns away further results and no more boxes are opened; `DoShowResult` takes
    // it off again.
    _result.mimicSent = _result.resvdOnMimicResponse = true;
    _result.winOnMimicResponse = win;
    // Other mimic types need no answer here, so the caller goes straight on to `DoShowResult`.
    if (scenes->GetMimicType() != SceneMngr::MimicType::Stage) return false;
    data->StageMimic(scenes->GetSceneType(), scenes->GetSceneLevel(),
                     WhileAlive([this, resultResponse](bool, int) { MimicRewardResponse(resultResponse); }));
    return true;
}

// The answer's own values are dropped by the callback, so the stored result is shown whether or
// not the reward was granted. The test keeps a late or repeated answer from showing a result
// twice.
void ModelHandlerImpl::MimicRewardResponse(const ResultResponse& resultResponse) {
    if (!_result.sent && _result.resvdOnMimicResponse) DoShowResult(_result.winOnMimicResponse, resultResponse);
}

// False when this kind of battle has nothing to report, and the caller is to show the result at once.
bool ModelHandlerImpl::ReportResult(bool win, ResultResponse resultResponse) {
    using Kind = SceneMngr::ResultMsgType;
    IBattleOwner* data = PlayerData();
    if (!data) return false;
    const SceneMngr* scenes = SceneMngr::instance();
    // Without a scene manager the kind is None, so the cases below that use `scenes` run only when
    // it exists.
    const Kind kind = scenes ? scenes->GetResultMsgType() : Kind::None;

    // The screen shows what the data manager has stored, whether or not it took the result.
    if (!resultResponse && (kind == Kind::Stage || kind == Kind::Tower)) {
        resultResponse = WhileAlive([this, win](bool) { ShowResultScreen(win, /*isGoldLimited=*/false); });
    }
    switch (kind) {
        case Kind::Stage:
            data->StageResult(scenes->GetSceneType(), scenes->GetSceneLevel(), GetPlaySeconds(), win,
                              _mngrs->boxMngr.GetBoxOpenStatus(), _result.leaderRevivedCount, resultResponse);
            return true;
        case Kind::Multi:
        case Kind::MultiAndTutorial:
            ReportMultiplayResult(win, kind == Kind::MultiAndTutorial, resultResponse);
            return true;
        case Kind::Tutorial:
            // A lost tutorial is not completed. It leaves the switch, the rewards are cleared, and
            // `DoShowResult` puts up the screen itself.
            if (!win) break;
            SendCompleteTutorial(/*success=*/true, /*addRewardToHead=*/false, IsGoldLimited(), resultResponse);
            return true;
        case Kind::Tower:
            // The time sent is at least one second: a play time of 0 goes out as 1, one of 75
            // stays 75.
            SendInfiniteTowerResult(win, scenes->GetSceneLevel(), std::max(GetPlaySeconds(), 1), resultResponse);
            return true;
        case Kind::Sprint:
            // Only one of three conditions for the sprint screen. True is returned even if the
            // others are still open, which keeps `DoShowResult` from showing a screen too early.
            _sprint.showResultTriggered = true;
            TryShowSprintResult();
            return true;
        case Kind::None: break;
    }
    data->ClearRewards();
    return false;
}

// Reached only from `ReportResult`, which has already made sure of the player data and the scene
// manager; both are used here without a test.
void ModelHandlerImpl::ReportMultiplayResult(bool win, bool withTutorial, ResultResponse resultResponse) {
    if (!resultResponse) {
        // The gold limit is worked out now and kept in the callback, so the screen shows the state
        // from before the report. On a won battle with a tutorial the chain is: multiplayer
        // report, tutorial report, then the screen.
        resultResponse = WhileAlive([this, win, withTutorial, isGoldLimited = IsGoldLimited()](bool success) {
            if (win && withTutorial) {
                SendCompleteTutorial(success, /*addRewardToHead=*/true, isGoldLimited, nullptr);
            } else {
                ShowResultScreen(win, isGoldLimited);
            }
        });
    }
    const Team* myTeam = GetMyTeam();
    PlayerData()->MultiplayResult(SceneMngr::instance()->GetSceneType(), win, _mngrs->playTime.GetRestTime(),
                                  myTeam ? myTeam->GetSummonCumCounts() : std::vector<int>(),
                                  _mngrs->boxMngr.GetBoxOpenTimes(), resultResponse);
}

// Whether the player opened a box but may take no more gold in this league today.
bool ModelHandlerImpl::IsGoldLimited() const {
    // A player who opened no box isn't told of the limit, even if it has been reached.
    if (!_mngrs->boxMngr.HasOpenedBox()) return false;
    const SceneMngr* scenes = SceneMngr::instance();
    IBattleOwner* data = PlayerData();
    return scenes && data && data->IsOutOfStolenGold(scenes->GetSceneType());
}

void ModelHandlerImpl::SendCompleteTutorial(bool success, bool addRewardToHead, bool isGoldLimited,
                                            ResultResponse resultResponse) {
    // The fallback is set before the early exit below, so that exit always has something to call.
    // The screen is that of a win, because both callers in this file get here only after a win.
    if (!resultResponse)
        resultResponse = WhileAlive([this, isGoldLimited](bool) { ShowResultScreen(true, isGoldLimited); });
    IBattleOwner* data = PlayerData();
    if (!success || !data) return resultResponse(false);
    data->CompleteTutorial(SceneMngr::instance()->GetPlayTutorialId(), _mngrs->boxMngr.GetBoxOpenStatus(),
                           resultResponse, addRewardToHead);
}

// Also the target of the retry, so profile and season are checked anew on each attempt. If the
// season ends between a failed try and the next, the player sees the season's end and the callback
// isn't run.
void ModelHandlerImpl::SendInfiniteTowerResult(bool win, int level, int time, ResultResponse callback) {
    IBattleOwner* data = PlayerData();
    if (!data || !data->HasProfile()) return Quit();
    if (data->IsOnTowerSeason()) {
        data->TowerResult(win, level, time, /*revived=*/_result.leaderRevivedCount > 0,
                          WhileAlive([=, this](bool success) {
                              OnInfiniteTowerResultResponse(success, win, level, time, callback);
                          }));
    } else if (View::IBattleUi* ui = View::IBattleUi::instance()) {
        ui->ShowSeasonEnd();
    }
}

void ModelHandlerImpl::OnInfiniteTowerResultResponse(bool success, bool win, int level, int time,
                                                     ResultResponse callback) {
    if (success) {
        if (callback) callback(true);
    } else if (!_owner || !_owner->ShowNetworkFailRetry(
                              WhileAlive([=, this] { SendInfiniteTowerResult(win, level, time, callback); }),
                              WhileAlive([this] { Quit(); }))) {
        Quit();
    }
}

}  // namespace Ostrevan::Ingame::Model
