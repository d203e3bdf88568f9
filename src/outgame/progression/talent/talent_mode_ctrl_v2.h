#pragma once

#include <functional>

#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

class TalentModeViewV2;

// The talent screen. A step is bought one at a time, up to the user level; the outgame controller checks the price
// and takes it through the data manager.
class TalentModeCtrlV2 : public IModeCtrlV2 {
public:
    enum class Mode : int32_t { None };

    struct Args {
        Handle<TalentModeViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;
        std::function<void()> talentUp;
    };

    explicit TalentModeCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override;
    bool Resume() override;
    void OnBackClicked() override;

    void TalentUp();
    void OnTalentUpResponse(bool success);
    void OnTalentUpClicked();
    void OnBgClicked() {}
    bool CanInput() const { return _on && _canClick && !_waitResponse; }

private:
    Args _args;
    Mode _mode = Mode::None;
    bool _on = false;
    bool _canClick = false;
    bool _waitResponse = false;
};

}  // namespace Ostrevan::Outgame
