#pragma once

#include <functional>

#include "battle/ui/manager/outgame_shell.h"
#include "outgame/shop/box/open_box.h"
#include "outgame/shop/reward_msg.h"

namespace Ostrevan::Outgame {

// Hands over the monthly pack's daily reward once the title has ended: its message, the claim, then the common box on
// what was granted. Screen changes are held back until it is done, on every path.
class LoginRewardCtrl : public Component, public Ingame::UI::ILoginReward {
public:
    using Action = std::function<void()>;

    void StartLoginReward() override;
    // Before the end, replaces the callback kept for it; after the end, runs it at once.
    void SetOnComplete(Action onComplete);
    bool done() const { return _done; }

    OSV_FIELDS(Optional(_rewardMsg), Optional(_openBox))

private:
    void OnCreate() override;
    void ShowMonthRewardMsg();
    void GetMonthReward();
    void ShowBox(bool success);
    void Finish();

    Handle<RewardMsg> _rewardMsg;
    Handle<OpenBox> _openBox;
    bool _done = false;
    Action _onComplete;
};

}  // namespace Ostrevan::Outgame
