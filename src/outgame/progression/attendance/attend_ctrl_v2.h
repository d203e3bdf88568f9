#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

class AttendViewV2;

// The daily attendance overlay. It cannot be closed on a reward that is due: the back key takes the reward.
class AttendCtrlV2 : public IModeCtrlV2 {
public:
    struct Args {
        Handle<AttendViewV2> view;
        std::function<void()> onExit;
        std::function<void()> getReward;
        std::function<void()> getFirstReward;
    };

    explicit AttendCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override {}
    bool Resume() override;
    void OnBackClicked() override;

    void GetReward();
    void GetFirstReward();
    void OnBgClicked();
    void OnGetRewardClicked();
    void OnGetFirstRewardClicked();
    void GetRewardResponse(bool success);
    void GetFirstRewardResponse(bool success);

private:
    void HideFirst();

    Args _args;
    bool _on = false;
    bool _isFirst = false;  // The first week's list lies on top.
};

}  // namespace Ostrevan::Outgame
