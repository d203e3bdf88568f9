#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shell/overlays/cloud_view_v2.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan {
class User;
}

namespace Ostrevan::Outgame {

// Signs in and copies the profile to or from the cloud. It asks before one player's profile replaces another's.
class CloudCtrlV2 : public IModeCtrlV2 {
public:
    static constexpr std::string_view SKIP_LOGIN = "SkipGooglePlayLogin";
    static constexpr std::string_view SOCIAL_LINKED = "SocialLinked";

    struct Args {
        Handle<CloudViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;
        Callback loadResponse;  // The cloud's profile has replaced the local one.
    };

    explicit CloudCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool /*forced*/) override { return false; }
    void Exit(bool forced) override;
    void Pause() override {}
    bool Resume() override { return _on; }
    void OnBackClicked() override;

    // Each step enters anew.
    bool Enter(CloudProcess type, std::shared_ptr<User> serverData = nullptr, Callback conflictCallback = nullptr);
    void OnYesClicked();
    void OnNoClicked();
    // True when there is nothing left to do but close.
    bool Confirm();
    void Process();

private:
    void OnLogin(bool signedIn);
    void OnCloudAnswer(std::shared_ptr<User> profile, Callback resolve);
    void OnForcedSave(bool success);
    void Answered(CloudProcess next, std::shared_ptr<User> serverData = nullptr, Callback conflictCallback = nullptr);
    bool IsSaving() const { return _type == CloudProcess::Save; }

    Args _args;
    bool _on = false;
    bool _waitResponse = false;
    CloudProcess _type = CloudProcess::Save;
    std::shared_ptr<User> _userData;  // The other profile of a conflict.
    Callback _conflictCallback;
};

}  // namespace Ostrevan::Outgame
