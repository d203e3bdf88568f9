/*
 * Declares the controller that opens, closes and resumes the settings overlay, and that reports to
 * its owner through the callbacks in Args.
 */
#pragma once

#include "core/text/localization.h"
#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

class SettingMode;

// The settings overlay.
class SettingCtrlV2 : public IModeCtrlV2 {
public:
    // The view may be null: the constructor then wires nothing and Enter returns false.
    struct Args {
        Handle<SettingMode> view;
        std::function<void(bool forced)> onExit;
        std::function<void()> showGdpr, showDisconnected;
        std::function<void(int reward)> confirmSupportResponse;
        std::function<void()> save, load, showCouponReward;
        std::function<void(Localization)> setLocal;
        std::function<void(int localId)> showMsg;
    };

    explicit SettingCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    // Pausing changes neither _on nor the view, so Resume can go by _on alone.
    void Pause() override {}
    bool Resume() override;
    void OnBackClicked() override;

    void Toggle();
    bool CanInput() const { return _on; }
    void ConfirmSupport();

private:
    void Close() { Exit(false); }

    Args _args;
    bool _on = false;
};

}  // namespace Ostrevan::Outgame
