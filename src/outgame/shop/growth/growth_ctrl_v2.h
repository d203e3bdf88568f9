#pragma once

#include <functional>
#include <vector>

#include "core/tables/reward.h"
#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

class GrowthViewV2;

// The growth pack overlay: the pack's purchase, and the gems it grants for every tenth stage level passed. The owner
// carries out the purchase and the claims and answers through the responses; until then the screen takes no input.
class GrowthCtrlV2 : public IModeCtrlV2 {
public:
    struct Args {
        Handle<GrowthViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;
        std::function<void()> buy;
        std::function<void(int stageLevel)> getGrowthReward;
    };

    explicit GrowthCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override;
    bool Resume() override;
    void OnBackClicked() override;

    void OnBgClicked();
    void OnBuyClicked();
    // `rewards` is a copy of what the purchase queued.
    void OnBuyResponse(bool success, const std::vector<Reward>& rewards);
    void OnGetGrowthRewardClicked(int stageLevel);
    void OnGetGrowthRewardResponse(bool success, int stageLevel, const std::vector<Reward>& rewards);

    bool canInput() const { return _on && _canClick && !_waitResponse; }
    bool isLocked() const { return _args.isLocked && _args.isLocked(); }
    bool waitResponse() const { return _waitResponse; }

private:
    Args _args;
    bool _on = false;
    bool _canClick = false;
    bool _waitResponse = false;
};

}  // namespace Ostrevan::Outgame
