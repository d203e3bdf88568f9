/*
 * Connects the result screen's buttons to click methods, shows or hides them, and lets one exit
 * handler run each time the screen opens. The handlers come in through SetButtonHandlers, and Exit
 * runs the one it is given unless an exit or a reward ad is already under way. Those two states,
 * _onExit and _waitResponse, are shared by Exit and the ad path and cleared in OnEnable. An ad
 * request locks all buttons until its answer comes, and a success is passed on to the reward row.
 */
#include "battle/ui/results/ingame_result_v2.h"
#include "battle/ui/results/map_tutorial_ingame_result.h"
#include "battle/ui/results/play_reward_ctrl.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;

void IngameResultV2::OnCreate() {
    AddClick(_exitButton, this, [this] { OnClickQuit(); });
    AddClick(_retryButton, this, [this] { OnClickRetry(); });
    AddClick(_reviveButton, this, [this] { OnClickRevive(); });
    AddClick(_nextStageButton, this, [this] { OnClickNextStage(); });
    AddClick(_rewardAdUpButton, this, [this] { OnClickRewardAdUp(); });
    // Both ad buttons lead to the same method, as ShowRewardAdButton shows at most one of them.
    AddClick(_rewardAdFreeButton, this, [this] { OnClickRewardAdUp(); });
    AddClick(_defeatCardButton, this, [this] { OnClickDefeatCard(); });
    AddClick(_defeatItemButton, this, [this] { OnClickDefeatItem(); });
    AddClick(_defeatComposeButton, this, [this] { OnClickDefeatCompose(); });
    AddClick(_defeatShopButton, this, [this] { OnClickDefeatShop(); });
    // With a tween, the tutorial hears of the buttons when the tween finishes; without one,
    // OnEnable reports them at once.
    if (_buttonTween) _buttonTween->onFinished.Add(this, [this] { ButtonEnabled(); });
}

void IngameResultV2::OnEnable() {
    _onExit = _waitResponse = false;
    if (!_buttonTween) ButtonEnabled();
}

void IngameResultV2::OnDisable() {
    // The pointer is emptied before the call because ResultDisabled can come back to this screen
    // through SetTutorial(nullptr), and a later disable then has no one left to tell.
    if (MapTutorialIngameResult* tutorial = std::exchange(_tutorial, nullptr)) tutorial->ResultDisabled();
}

void IngameResultV2::SetButtonHandlers(Action quitHandler, Action retryHandler, Action reviveHandler,
                                       Action nextStageHandler, Action quitToCardHandler, Action quitToItemHandler,
                                       Action quitToComposeHandler, Action quitToShopHandler) {
    _quitHandler = std::move(quitHandler);
    _retryHandler = std::move(retryHandler);
    _reviveHandler = std::move(reviveHandler);
    _nextStageHandler = std::move(nextStageHandler);
    _quitToCardHandler = std::move(quitToCardHandler);
    _quitToItemHandler = std::move(quitToItemHandler);
    _quitToComposeHandler = std::move(quitToComposeHandler);
    _quitToShopHandler = std::move(quitToShopHandler);
}

Node* IngameResultV2::GetActiveOkButton() const {
    // Null also when a parent of the button is hidden, since the whole tree above it counts.
    return _exitButton && _exitButton->node()->IsActiveInTree() ? _exitButton->node() : nullptr;
}

void IngameResultV2::ButtonsOnOff(bool exitOn, bool retryOn, bool reviveOn, bool nextStageOn, bool rewardAdUpOn) {
    for (Button* exit : {_exitButton, _defeatCardButton, _defeatItemButton, _defeatComposeButton, _defeatShopButton})
        SetActive(exit, exitOn);
    SetActive(_retryButton, retryOn);
    SetActive(_reviveButton, reviveOn);
    SetActive(_nextStageButton, nextStageOn);
    ShowRewardAdButton(rewardAdUpOn);
}

void IngameResultV2::ShowRewardAdButton(bool onOff) {
    const DataMngr* data = DataMngr::instance();
    // Without a DataMngr the player counts as not ad-free, so the ordinary ad button is used.
    const bool adFree = data && data->NoAd();
    SetActive(_rewardAdUpButton, onOff && !adFree);
    SetActive(_rewardAdFreeButton, onOff && adFree);
    Reposition(_buttonGrid);
    if (_rewardCtrl) _rewardCtrl->ShowCanAdUpFx(onOff);
}

void IngameResultV2::EnableButtons(bool onOff) {
    for (Button* button :
         {_exitButton, _retryButton, _reviveButton, _nextStageButton, _rewardAdUpButton, _rewardAdFreeButton,
          _defeatCardButton, _defeatItemButton, _defeatComposeButton, _defeatShopButton})
        Enable(button, onOff);
}

void IngameResultV2::ButtonEnabled() {
    if (_tutorial) _tutorial->ResultOkEnabled();
}

void IngameResultV2::Exit(const Action& handler) {
    if (_rewardCtrl) _rewardCtrl->HideRewardTooltip();
    // An empty handler returns before _onExit is set, so the other buttons keep working.
    if (!handler || _onExit || _waitResponse) return;
    // Set before the call, so that a second press or a handler that comes back here cannot leave
    // twice.
    _onExit = true;
    Call(handler);
}

void IngameResultV2::OnClickRewardAdUp() {
    DataMngr* data = DataMngr::instance();
    if (_waitResponse || _onExit || !data) return;
    // The wait and the lock come before the request; if the answer arrived during the call,
    // setting them afterwards would leave the screen locked.
    _waitResponse = true;
    EnableButtons(false);
    // The callback holds a handle and tests it, because the screen may be gone by the time the ad
    // ends.
    data->ShowRewardAd(AdType::PlayRewardUp, [self = Handle(this)](bool success) {
        if (self) self->OnRewardAdUpResponse(success);
    });
}

void IngameResultV2::OnRewardAdUpResponse(bool success) {
    if (success) {
        // Only a success withdraws the offer; after a failure the button stays and can be pressed
        // again.
        ShowRewardAdButton(false);
        if (_rewardCtrl) _rewardCtrl->ShowRewardAdUp();
    }
    _waitResponse = false;
    EnableButtons(true);
}

}  // namespace Ostrevan::Ingame::UI
