#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"
#include "player/ad.h"

namespace Ostrevan::Outgame {

class AdViewV2;

// The overlay that offers a rewarded ad. It is off while the video plays, and comes on again with the reward.
class AdCtrlV2 : public IModeCtrlV2 {
public:
    struct Args {
        Handle<AdViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<void()> onRewarded;
    };

    explicit AdCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool /*forced*/) override { return false; }
    void Exit(bool forced) override;
    void Pause() override {}
    bool Resume() override { return _on; }
    void OnBackClicked() override;

    // A gift is granted at once, without an offer or a video.
    bool Enter(AdType type);
    bool IsReady(AdType type) const;
    void OnAdShowClicked();
    void OnAdShowResponse(bool success);

private:
    Args _args;
    bool _on = false;
    AdType _type = AdType::None;
};

}  // namespace Ostrevan::Outgame
