#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shell/widgets/dialog_view_v2.h"

namespace Ostrevan::Outgame {

class SuggestViewV2;

// The offer to go to the shop when the player lacks gold or gems: its yes leads to the shop's gold page, to its gem
// page, or to the gem-shop pop-up, by the mode it was opened in.
class SuggestCtrlV2 : public IModeCtrlV2 {
public:
    enum class Mode { None, Gold, Gem, GemPopup, Size };

    struct Args {
        Handle<SuggestViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;
        std::function<void()> goToShopGold;
        std::function<void()> goToShopGem;
        std::function<void()> showShopGemPopup;
    };

    explicit SuggestCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    // Opens only with a mode.
    bool Enter(bool) override { return false; }
    void Exit(bool forced) override;
    void Pause() override;
    bool Resume() override;
    void OnBackClicked() override;

    bool Enter(Mode mode);
    void GoToShopGold();
    void GoToShopGem();
    void ShowShopGemPopup();
    bool CanInput() const { return _on && _canClick && !_waitResponse; }
    void OnBgClicked() {}
    void OnYesClicked(const DialogViewV2::Info* info);
    void OnNoClicked(const DialogViewV2::Info* info);
    void OnBackClicked(const DialogViewV2::Info* info);

    Mode mode() const { return _mode; }

private:
    void Run(const std::function<void()>& callback);

    Args _args;
    Mode _mode = Mode::None;
    bool _on = false;
    bool _canClick = false;
    bool _waitResponse = false;  // Never raised here.
};

}  // namespace Ostrevan::Outgame
