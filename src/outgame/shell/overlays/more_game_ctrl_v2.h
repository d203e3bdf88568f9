#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

// The cross-promotion screen as its controller sees it.
class IMoreGameView {
public:
    // `close` runs for the close and the start button, and when the screen closes itself.
    virtual void SetHandlers(std::function<void()> close, std::function<void()> closedItself) = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;

protected:
    ~IMoreGameView() = default;
};

// The topmost overlay: the publisher's other games. The start-up sequence leaves a one-shot action for its closing.
class MoreGameCtrlV2 : public IModeCtrlV2 {
public:
    struct Args {
        Handle<IMoreGameView> view;
        std::function<void()> onEnter, onExit;
    };

    explicit MoreGameCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override {}
    bool Resume() override { return _on; }
    void OnBackClicked() override { Exit(false); }

    void SetDisposableCallback(std::function<void()> callback) { _disposableCallback = std::move(callback); }

private:
    // A screen that cannot fill its slots closes itself, also while it is being shown.
    void OnClosedItself();

    Args _args;
    bool _on = false;
    std::function<void()> _disposableCallback;
};

}  // namespace Ostrevan::Outgame
