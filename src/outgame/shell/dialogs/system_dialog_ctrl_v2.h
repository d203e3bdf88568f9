#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shell/dialogs/system_dialog_view_v2.h"

namespace Ostrevan::Outgame {

// The overlay of all system dialogs: it is on while any is open, and knows what each kind's buttons do.
class SystemDialogCtrlV2 : public IModeCtrlV2 {
public:
    using Type = DialogViewV2::Type;
    using ErrorType = DialogViewV2::ErrorType;
    using Info = DialogViewV2::Info;

    struct Args {
        Handle<SystemDialogViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;
        Callback quitApp, goToMarket, reconnect, moreGame, titleEnd;
    };

    explicit SystemDialogCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool /*forced*/) override { return false; }
    void Exit(bool forced) override;
    void Pause() override {}
    bool Resume() override { return _on; }
    void OnBackClicked() override;

    // These answer whether a dialog has opened.
    bool Enter(Type type, QelLocalization::Args args);
    bool EnterRestTime(Type type, int restTime);
    bool Enter(ErrorType errorType);
    bool Enter(ErrorType errorType1, ErrorType errorType2);
    bool Enter(int localId);
    bool EnterRewardMsg(Type type, Callback onRewardMsgClosed);
    bool EnterLoading(float progress, bool titleOn);
    bool EnterRequesting(OnOffKey* requestKey);
    // Counts as the answer no. For the requesting mark it lets go of that key.
    void Exit(Type type, OnOffKey* requestKey);

    void ResvMonthRewardMsg();
    OnOffKey* MakeRequestingKey(bool withDelay);
    OnOffKey* MakeRequestingKey(float delay);

    // One pair waits at a time, for one kind of dialog.
    void SetCallback(Type type, Callback yesCallback, Callback noCallback);
    void ClearCallback() { SetCallback(Type::Size, nullptr, nullptr); }
    void ClearCallback(Type type);
    Callback GetYesCallback(Type type) const { return type == _typeForCallback ? _yesCallback : nullptr; }
    Callback GetNoCallback(Type type) const { return type == _typeForCallback ? _noCallback : nullptr; }

    bool CanInput() const { return _on; }
    void OnBgClicked() {}
    void OnYesClicked(const Info* info);
    void OnNoClicked(const Info* info) { OnBackClicked(info); }
    void OnBackClicked(const Info* info);

private:
    bool Opened(bool shown);
    bool CanAnswer(const Info* info) const;
    void RunOwnAction(Type type);
    void Close(Type type, OnOffKey* requestKey, bool forced, Callback answer);

    Args _args;
    bool _on = false;
    Type _typeForCallback = Type::Size;
    Callback _yesCallback, _noCallback;
};

}  // namespace Ostrevan::Outgame
