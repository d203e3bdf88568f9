#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

class TimeRewardViewV2;

// The overlay of the idle chest. Its owner makes the claims, and answers through OnRewardResponse.
class TimeRewardCtrlV2 : public IModeCtrlV2 {
public:
    struct Args {
        Handle<TimeRewardViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<void()> getReward;
        std::function<void()> getRewardWithAd;
    };

    explicit TimeRewardCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override { _canClick = false; }
    bool Resume() override { return _canClick = _on; }
    void OnBackClicked() override;

    void OnBgClicked() { OnBackClicked(); }
    void OnGetRewardClicked();
    void OnAdClicked();
    void OnRewardResponse(bool success);
    bool CanInput() const { return _on && _canClick; }

private:
    // The view has closed itself after a claim, perhaps under a dialog.
    void OnViewClosed() { Exit(false); }

    Args _args;
    bool _on = false;
    bool _canClick = false;
};

}  // namespace Ostrevan::Outgame
