#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

class RewardViewV2;

// The overlay that lists the queued rewards. It opens only when there are some.
class RewardCtrlV2 : public IModeCtrlV2 {
public:
    enum class Mode { None, LevelUp };

    struct Args {
        Handle<RewardViewV2> view;
        std::function<void()> onExit;
    };

    explicit RewardCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override { return Enter(0, forced); }
    bool Enter(int titleLocalId, bool forced);
    // With the experience, the weekday's bonus marks, the offer of an ad and the level-up.
    bool EnterSweepStage(bool forced);
    void Exit(bool forced) override;
    void Pause() override {}
    bool Resume() override { return _on; }
    void OnBackClicked() override;

    void OnLevelUpShown() { _mode = Mode::LevelUp; }
    void OnSweepStageAdClicked();
    void OnSweepStageAdResponse(bool success);

private:
    bool TryOpen(bool forced);

    Args _args;
    Mode _mode = Mode::None;
    bool _on = false;
    bool _waitResponse = false;
};

}  // namespace Ostrevan::Outgame
