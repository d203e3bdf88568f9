/*
 * Draws the gold key countdown or the ready mark, and repeats this each second while
 * ShowGoldKeyRestTime returns true. OnEnable starts the loop, and Show restarts it when the node
 * is already active.
 */
#include "outgame/competitive/league_battle/multi_gold_key.h"

#include "player/data_mngr.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

void MultiGoldKey::Show() {
    if (!node()->IsActive()) return node()->SetActive(true);
    _refreshing.Stop();
    _refreshing = StartStep(Refreshing());
}

void MultiGoldKey::Hide() {
    node()->SetActive(false);
}

bool MultiGoldKey::ShowGoldKeyRestTime() {
    // With neither widget there is nothing to draw, so false ends the loop.
    if (!_goldKeyRestTimeLabel && !_canGetGoldKey) return false;
    const User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    // Without a user both widgets are hidden, but true keeps the loop asking until one appears.
    if (!user) {
        if (_goldKeyRestTimeLabel) _goldKeyRestTimeLabel->Hide();
        if (_canGetGoldKey) _canGetGoldKey->SetActive(false);
        return true;
    }

    int max = 0, rechargeNextTime = 0, restTime = 0;
    bool onRecharging = false, hasRestTime = false;
    user->GetGoldKeyLimit(max, onRecharging, rechargeNextTime, hasRestTime, restTime);
    if (_canGetGoldKey) _canGetGoldKey->SetActive(!onRecharging);
    if (_goldKeyRestTimeLabel) {
        if (onRecharging && hasRestTime)
            _goldKeyRestTimeLabel->Set(restTime, {});
        else
            _goldKeyRestTimeLabel->Hide();
    }
    return onRecharging;
}

Task MultiGoldKey::Refreshing() {
    while (ShowGoldKeyRestTime()) co_await Seconds(1);
}

}  // namespace Ostrevan::Outgame
