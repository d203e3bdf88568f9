/*
 * Moves the cloud dialog from step to step, each entered through Enter, which stores the step,
 * shows it and runs Process. Save and Load sign in, call the cloud and come back through Answered
 * with a result, an error or a conflict. A conflict keeps the other profile and a callback until
 * the player answers. While _waitResponse is set, new steps and clicks are refused.
 */
#include "outgame/shell/overlays/cloud_ctrl_v2.h"

#include "engine/services/preferences.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

using enum CloudProcess;

CloudCtrlV2::CloudCtrlV2(Args args) : _args(std::move(args)) {
    if (!_args.view) return;
    _args.view->SetClickHandlers(Bind(this, &CloudCtrlV2::OnYesClicked), Bind(this, &CloudCtrlV2::OnNoClicked));
}

bool CloudCtrlV2::Enter(CloudProcess type, std::shared_ptr<User> serverData, Callback conflictCallback) {
    if (_waitResponse) return false;
    _type = type;
    _userData = std::move(serverData);
    // Each step overwrites the profile and the callback, so a step entered without them drops
    // those of an earlier conflict.
    _conflictCallback = std::move(conflictCallback);
    if (!_args.view || !_args.view->Show(type)) return false;
    _on = true;
    Process();
    return true;
}

void CloudCtrlV2::Exit(bool forced) {
    _on = false;
    _waitResponse = false;
    if (_args.view) _args.view->Hide();
    Call(_args.onExit, forced);
}

void CloudCtrlV2::Process() {
    DataMngr* data = DataMngr::instance();
    if (!data) return;
    // Set before the sign-in starts, so that an answer arriving within the call still finds the
    // flag up and can clear it.
    _waitResponse = _type == Save || _type == Load;
    if (_waitResponse) return data->SocialLogin(Bind(this, &CloudCtrlV2::OnLogin));
    // Conflicts and errors have nothing to record; they only wait for a click.
    if (_type != Saved && _type != Loaded && _type != LoadConflictLoaded) return;

    Preferences::SetInt(SOCIAL_LINKED, 1);
    Preferences::Save();
    if (_type == LoadConflictLoaded) Call(_args.loadResponse);
}

void CloudCtrlV2::OnLogin(bool signedIn) {
    DataMngr* data = DataMngr::instance();
    if (!signedIn) {
        data->FailedToSocialLogin(false);
        return Answered(IsSaving() ? SaveError : LoadError);
    }
    const DataMngr::CloudDelegate answer = Bind(this, &CloudCtrlV2::OnCloudAnswer);
    if (IsSaving()) return data->SaveDataToCloud(answer, false);
    data->LoadDataFromCloud(answer, false, true);
}

// No profile means failure, a profile alone means done, and a profile with a callback means a
// conflict. A load that gets both goes on to LoadConflict. IsSaving must be asked before Enter
// replaces _type.
void CloudCtrlV2::OnCloudAnswer(std::shared_ptr<User> profile, Callback resolve) {
    if (!profile) return Answered(IsSaving() ? SaveError : LoadError);
    if (!resolve) return Answered(IsSaving() ? Saved : Loaded);
    Answered(IsSaving() ? SaveConflict : LoadConflict, std::move(profile), std::move(resolve));
}

void CloudCtrlV2::OnForcedSave(bool success) {
    Answered(success ? Saved : SaveError);
}

void CloudCtrlV2::Answered(CloudProcess next, std::shared_ptr<User> serverData, Callback conflictCallback) {
    // Must come first, since Enter refuses to run during a wait.
    _waitResponse = false;
    Enter(next, std::move(serverData), std::move(conflictCallback));
}

bool CloudCtrlV2::Confirm() {
    if (_waitResponse) return false;
    if (!_userData) return true;
    if (_type == LoadConflict) {
        // Runs before Enter, which clears _conflictCallback and _userData. With no profile left,
        // the next yes finds nothing to do and closes.
        Call(_conflictCallback);
        Enter(LoadConflictLoaded);
        return false;
    }
    DataMngr* data = DataMngr::instance();
    if (_type != SaveConflict || !data) return true;
    // Blocks yes, no and back until OnForcedSave brings the result.
    _waitResponse = true;
    data->ForceSaveDataToCloud(Bind(this, &CloudCtrlV2::OnForcedSave));
    return false;
}

void CloudCtrlV2::OnYesClicked() {
    if (Confirm()) Exit(false);
}

// Staying signed in would let the next background save raise the same conflict.
void CloudCtrlV2::OnNoClicked() {
    if (_waitResponse) return;
    if (DataMngr* data = DataMngr::instance()) data->SocialLogout();
    Exit(false);
}

void CloudCtrlV2::OnBackClicked() {
    if (!_on || _waitResponse) return;
    // Back on a conflict counts as a no and signs out, while on a plain message such as SaveError
    // it just closes.
    if (_type == SaveConflict || _type == LoadConflict || _type == LoadConflictLoaded) return OnNoClicked();
    Exit(false);
}

}  // namespace Ostrevan::Outgame
