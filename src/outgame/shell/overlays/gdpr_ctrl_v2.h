#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

// The publisher's consent screen.
class IGdprView {
public:
    // `disagreed` runs once the player has confirmed the refusal.
    virtual void SetHandlers(std::function<void()> close, std::function<void()> disagreed) = 0;
    virtual void Show(bool isFirstRoutine) = 0;
    virtual void Hide() = 0;

protected:
    ~IGdprView() = default;
};

// The overlay that asks for consent in the EU. It reports its own opening, since the start-up sequence enters it too.
class GdprCtrlV2 : public IModeCtrlV2 {
public:
    struct Args {
        Handle<IGdprView> view;
        std::function<void()> onEnter, onExit, onDisagree, onDisagreeConfirm;
    };

    explicit GdprCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override {}
    bool Resume() override { return _on; }
    void OnBackClicked() override;

    // At start-up the screen cannot be closed without an answer.
    void SetFirstRoutine(bool isFirstRoutine) { _isFirstRoutine = isFirstRoutine; }

private:
    Args _args;
    bool _on = false;
    bool _isFirstRoutine = false;
};

}  // namespace Ostrevan::Outgame
