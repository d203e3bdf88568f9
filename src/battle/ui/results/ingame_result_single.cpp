/*
 * Wires the buttons of the stage result screen and shows one of its three faces. The quit, retry
 * and revive clicks all run through Exit, which lets one handler go ahead and refuses the rest
 * until _waitOnExit is cleared.
 */
#include "battle/ui/results/ingame_result_single.h"

#include "battle/ui/results/play_reward_ctrl.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;

void IngameResultSingle::OnCreate() {
    for (const Win* face : Faces()) {
        AddClick(face->ok, this, [this] { OnClickQuit(); });
        if (face->buttonTween) face->buttonTween->onFinished.Add(this, [this] { ButtonEnabled(); });
    }
    AddClick(_defeat.retry, this, [this] { OnClickRetry(); });
    AddClick(_defeat.revive, this, [this] { OnClickRevive(); });
}

void IngameResultSingle::SetButtonHandlers(Action quitHandler, Action retryHandler, Action reviveHandler) {
    _quitHandler = std::move(quitHandler);
    _retryHandler = std::move(retryHandler);
    _reviveHandler = std::move(reviveHandler);
}

void IngameResultSingle::SetStageName(const std::string& stageName) {
    for (const Win* face : Faces()) SetText(face->stageName, stageName);
}

void IngameResultSingle::ShowResult(bool win, int /*playTime*/, bool canRevive) {
    const DataMngr* data = DataMngr::instance();
    const Win* shown = &_defeat;
    // The rewarded face needs a data manager that has a reward; any other win gets the plain face.
    if (win) shown = data && data->HasReward() ? &_win : &_noRewardWin;

    for (const Win* face : Faces()) SetActive(face->root, face == shown);
    if (win) return;
    SetActive(_defeat.revive, canRevive);
    // Comes after the revive button is switched, so that the grid is laid out with the buttons as
    // they now stand.
    Reposition(_defeat.buttonGrid);
}

void IngameResultSingle::Exit(const Action& handler) {
    if (_rewardCtrl) _rewardCtrl->HideRewardTooltip();
    // A missing handler leaves the flag down, so the other buttons still work.
    if (_waitOnExit || !handler) return;
    _waitOnExit = true;
    Call(handler);
}

}  // namespace Ostrevan::Ingame::UI
