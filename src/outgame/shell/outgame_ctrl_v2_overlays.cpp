/*
 * Builds the overlays that lie over the current screen, such as settings, rewards, attendance,
 * cloud, ads and timed rewards, and wires them to the shell. Each controller reports its closing
 * through onExit, and the shell then updates which overlay is open. Reward overlays also refresh
 * the player's counters on closing. The callbacks reach other controllers through the shell's
 * fields at the moment they run, so most of the wiring does not depend on the order in which the
 * overlays are built. A finished cloud load ends in Restart, which closes everything and builds it
 * anew.
 */
#include "core/quit_helper.h"
#include "core/text/local_mngr.h"
#include "engine/services/preferences.h"
#include "outgame/progression/attendance/attend_ctrl_v2.h"
#include "outgame/progression/time_reward/time_reward_ctrl_v2.h"
#include "outgame/shell/dialogs/system_dialog_ctrl_v2.h"
#include "outgame/shell/loaded_user.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "outgame/shell/overlays/ad_ctrl_v2.h"
#include "outgame/shell/overlays/cloud_ctrl_v2.h"
#include "outgame/shell/overlays/gdpr_ctrl_v2.h"
#include "outgame/shell/overlays/pre_register.h"
#include "outgame/shell/settings/setting_ctrl_v2.h"
#include "outgame/shop/reward_ctrl_v2.h"

namespace Ostrevan::Outgame {

namespace {

constexpr int kCouponRewardTitle = 2016;
constexpr int kNoAdText = 3053;

}  // namespace

// This overlay reports its own opening through onEnter, because it is also entered directly, past
// EnterOverlay, by the settings and by the start-up controller. Without the start-up view it is
// still built, only with no view set.
void OutgameCtrlV2::InitGdpr() {
    GdprCtrlV2::Args args;
    if (_palunex) args.view = _palunex->gdprAgree;
    args.onEnter = [this] { OnPriorityModeOpened(PriorityMode::GDPR); };
    args.onExit = [this] { OnPriorityModeClosed(PriorityMode::GDPR); };
    // Disagreeing does not quit at once: it brings up the exit dialog first.
    args.onDisagree = [this] { ShowDialog(DialogType::AppExit); };
    args.onDisagreeConfirm = QuitHelper::Quit;
    AddOverlay<GdprCtrlV2>(PriorityMode::GDPR, std::move(args));
}

void OutgameCtrlV2::InitSetting() {
    SettingCtrlV2::Args args;
    args.view = _setting;
    args.onExit = OnClosed(PriorityMode::Setting);
    // Nothing is recorded as open here, since the consent overlay does that itself through its
    // onEnter.
    args.showGdpr = [this] { GetPriorityModeCtrl(PriorityMode::GDPR)->Enter(false); };
    args.showDisconnected = [this] { ShowDialog(DialogType::Disconnected); };
    args.confirmSupportResponse = Bind(this, &Self::ConfirmSupportResponse);
    // The cloud controller is read from the field on each click, so InitCloud may run after this
    // method, and a rebuilt controller is picked up.
    args.save = [this] { Opened(PriorityMode::Cloud, _cloudCtrl->Enter(CloudProcess::Save)); };
    args.load = [this] { Opened(PriorityMode::Cloud, _cloudCtrl->Enter(CloudProcess::Load)); };
    args.showCouponReward = [this] { ShowReward(kCouponRewardTitle); };
    args.setLocal = Bind(this, &Self::SetLocal);
    args.showMsg = Bind(this, &Self::ShowMsg);
    _settingCtrl = AddOverlay<SettingCtrlV2>(PriorityMode::Setting, std::move(args));
}

void OutgameCtrlV2::ShowSetting(bool onOff) {
    // Turning the settings off is also part of coming back from a tower or sprint battle, where
    // they may have been left open.
    if (!onOff) return _settingCtrl->Exit(false);
    EnterOverlay(PriorityMode::Setting);
}

void OutgameCtrlV2::ConfirmSupportResponse(int reward) {
    // A reward of 1 or more means success and is handed to the dialog as its argument: 5 opens
    // SupportSuccess with 5, and 0 opens SupportFail.
    const DialogType type = reward >= 1 ? DialogType::SupportSuccess : DialogType::SupportFail;
    Opened(PriorityMode::SystemDialog, _systemDialogCtrl->Enter(type, {reward}));
}

void OutgameCtrlV2::SetLocal(Localization local) {
    LocalMngr* languages = LocalMngr::instance();
    // The lobby is entered only when the language manager reports a change, so a refused choice
    // leaves the player where they are.
    if (languages && languages->ChangeLocal(local)) ChangeMode(Mode::Lobby);
}

void OutgameCtrlV2::InitReward() {
    RewardCtrlV2::Args args;
    args.view = _rewardView;
    args.onExit = [this] { CloseRewardOverlay(PriorityMode::Reward); };
    _rewardCtrl = AddOverlay<RewardCtrlV2>(PriorityMode::Reward, std::move(args));
}

void OutgameCtrlV2::ShowReward(int titleLocalId) {
    Opened(PriorityMode::Reward, _rewardCtrl->Enter(titleLocalId, false));
}

// The counters are refreshed even when another overlay stays open.
void OutgameCtrlV2::CloseRewardOverlay(PriorityMode prMode) {
    UpdateUser();
    OnPriorityModeClosed(prMode);
}

void OutgameCtrlV2::InitAttendance() {
    AttendCtrlV2::Args args;
    args.view = _attendView;
    args.onExit = [this] { CloseRewardOverlay(PriorityMode::Attendance); };
    args.getReward = [this] {
        // The attendance controller is bound when the claim is made and not when this callback is
        // built, as the field is set only at the end of this method.
        if (DataMngr* data = DataMngr::instance()) data->Attend(Bind(_attendCtrl, &AttendCtrlV2::GetRewardResponse));
    };
    args.getFirstReward = [this] {
        // The first reward's answer comes back through the shell instead of going straight to the
        // controller, so that FirstAttendResponse can land the flights.
        if (DataMngr* data = DataMngr::instance()) data->AttendFirst(Bind(this, &Self::FirstAttendResponse));
    };
    _attendCtrl = AddOverlay<AttendCtrlV2>(PriorityMode::Attendance, std::move(args));
}

// The welcome gift's panel goes and uncovers the daily one: its gems land at once rather than cross that panel.
void OutgameCtrlV2::FirstAttendResponse(bool success) {
    // The controller hears first and changes its panels; the flights are landed after that, and
    // only when there was a reward to fly.
    if (_attendCtrl) _attendCtrl->GetFirstRewardResponse(success);
    if (success) LandRewardFlights();
}

void OutgameCtrlV2::CheckShowAttendance() {
    if (LoadedUser() && LoadedUser()->attendance.CanAttend()) EnterOverlay(PriorityMode::Attendance);
}

void OutgameCtrlV2::InitPreRegister() {
    AddOverlay<PreRegisterCtrlV2>(PriorityMode::PreRegister,
                                  {.view = _preRegisterView, .onExit = Bind(this, &Self::OnPreRegisterClose)});
}

// The welcome is closed before the attendance is offered, so the two do not compete for the same
// place. The key is written and saved in between, which keeps ShowPreRegister from opening it
// again at the next login.
void OutgameCtrlV2::OnPreRegisterClose() {
    CloseRewardOverlay(PriorityMode::PreRegister);
    Preferences::SetInt(PREREGISTER_KEY, 1);
    Preferences::Save();
    CheckShowAttendance();
}

void OutgameCtrlV2::ClearPreRegister() {
    Preferences::DeleteKey(PREREGISTER_KEY);
}

void OutgameCtrlV2::InitCloud() {
    CloudCtrlV2::Args args;
    args.view = _cloudView;
    args.onExit = OnClosed(PriorityMode::Cloud);
    args.isLocked = [this] { return IsLocked(); };
    args.loadResponse = Bind(this, &Self::Restart);
    _cloudCtrl = AddOverlay<CloudCtrlV2>(PriorityMode::Cloud, std::move(args));
}

// Overlays are closed from the last added to the first, skipping empty places, while the old
// controllers still exist to take the call. Init comes after the loop, since it rebuilds
// controllers and must not change the list while it is being walked. The loading dialog comes last
// because it needs the new dialog controller.
void OutgameCtrlV2::Restart() {
    for (auto overlay = _priorityModeCtrls.rbegin(); overlay != _priorityModeCtrls.rend(); ++overlay) {
        if (*overlay) (*overlay)->Exit(false);
    }
    ChangeMode(FirstMode());
    Init();
    ShowLoading(1, true);
}

void OutgameCtrlV2::InitAd() {
    AdCtrlV2::Args args;
    args.view = _adView;
    args.onExit = OnClosed(PriorityMode::Ad);
    // The reward arrives after the ad was entered, so the overlay is recorded as open from here.
    args.onRewarded = [this] { OnPriorityModeOpened(PriorityMode::Ad); };
    _adCtrl = AddOverlay<AdCtrlV2>(PriorityMode::Ad, std::move(args));
}

// A gift that could not be granted leaves nothing on screen to close.
void OutgameCtrlV2::ShowAd(AdType type) {
    // Entering is not enough: the overlay must also be on afterwards. If either fails, it counts
    // as not opened and the player gets the text instead.
    if (!Opened(PriorityMode::Ad, _adCtrl->Enter(type) && _adCtrl->IsOn())) ShowMsg(kNoAdText);
}

void OutgameCtrlV2::InitTimeReward() {
    TimeRewardCtrlV2::Args args;
    args.view = _timeRewardView;
    args.onExit = OnClosed(PriorityMode::TimeReward);
    args.getReward = [this] { GetTimeReward(false); };
    args.getRewardWithAd = [this] { GetTimeReward(true); };
    _timeRewardCtrl = AddOverlay<TimeRewardCtrlV2>(PriorityMode::TimeReward, std::move(args));
}

// The lock is both tested and taken here, so a second click while the first claim is waiting does
// nothing. Both kinds of claim share one answer, which releases it.
void OutgameCtrlV2::GetTimeReward(bool withAd) {
    DataMngr* data = DataMngr::instance();
    if (_lock || !data) return;
    _lock = true;
    const auto answer = Bind(this, &Self::OnGetTimeRewardResponse);
    if (withAd) return data->GetTimeRewardWithAd(answer);
    data->GetTimeReward(answer);
}

void OutgameCtrlV2::OnGetTimeRewardResponse(bool success) {
    // Released before the controller hears, so that the controller is no longer locked while it
    // handles the answer.
    _lock = false;
    _timeRewardCtrl->OnRewardResponse(success);
}

}  // namespace Ostrevan::Outgame
