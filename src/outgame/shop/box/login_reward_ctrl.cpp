/*
 * Runs the login reward as a chain of callbacks: message, claim, box, Finish. Each step that
 * cannot go on passes straight to Finish, by way of ShowBox(false) before the box stage.
 * StartLoginReward takes the hub's mode lock and Finish releases it with the same owner, so a new
 * step must also end in Finish or the lock stays held.
 */
#include "outgame/shop/box/login_reward_ctrl.h"

#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void LoginRewardCtrl::OnCreate() {
    Ingame::UI::ILoginReward::instance = this;
}

void LoginRewardCtrl::StartLoginReward() {
    if (IOutgameHub* hub = IOutgameHub::instance.get()) hub->LockModeChange(this);
    ShowMonthRewardMsg();
}

void LoginRewardCtrl::SetOnComplete(Action onComplete) {
    if (!_done) {
        _onComplete = std::move(onComplete);
        return;
    }
    if (onComplete) onComplete();
}

void LoginRewardCtrl::ShowMonthRewardMsg() {
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    if (!_rewardMsg || !user || user->GetMonthRewardCount() <= 0) return ShowBox(false);
    // The handle lets the callback arrive after this component is gone and then do nothing.
    _rewardMsg->ShowMonthRewardMsg([self = Handle(this)] {
        if (self) self->GetMonthReward();
    });
}

void LoginRewardCtrl::GetMonthReward() {
    DataMngr* data = DataMngr::instance();
    if (!data) return ShowBox(false);
    data->GetMonthReward([self = Handle(this)](bool success) {
        if (self) self->ShowBox(success);
    });
}

// The day's reward is no battle's, so the box comes down all the way.
void LoginRewardCtrl::ShowBox(bool success) {
    const DataMngr* data = DataMngr::instance();
    // A successful claim that left no reward waiting also ends here, so the box does not come down
    // empty.
    if (!success || !_openBox || !data || !data->HasReward()) return Finish();
    _openBox->SetOnPlayResult(false);
    _openBox->SetBox(static_cast<int>(BoxType::CommonBox), false);
    // Show comes last because activating the box starts its fall, which already reads the
    // play-result setting.
    _openBox->Show([self = Handle(this)] {
        if (self) self->Finish();
    });
}

void LoginRewardCtrl::Finish() {
    if (IOutgameHub* hub = IOutgameHub::instance.get()) hub->UnlockModeChange(this);
    _done = true;
    // Taken out after _done is set, so a callback that calls SetOnComplete has its new one run at
    // once and this one is not repeated.
    Action onComplete = std::exchange(_onComplete, nullptr);
    if (onComplete) onComplete();
}

}  // namespace Ostrevan::Outgame
