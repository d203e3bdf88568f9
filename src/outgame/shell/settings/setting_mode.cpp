/*
 * Runs the settings overlay's switches, links and pop-up panels. OnCreate connects the widgets
 * once, while OnEnable loads the switches from the managers' state and closes the panels, so the
 * overlay opens the same way each time. Changes go straight to the sound and data managers.
 * Redeeming a coupon is the longest path: the code goes to DataMngr, and the answer closes the
 * panel, shows a reward if there is one and then leaves the overlay.
 */
#include "outgame/shell/settings/setting_mode.h"

#include "core/text/local_mngr.h"
#include "engine/base/format.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/platform_services.h"
#include "engine/services/settings.h"
#include "engine/text/unicode.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "player/app_version.h"
#include "player/data_mngr.h"
#include "publisher/requests/support_tools.h"

namespace Ostrevan::Outgame {

namespace {

constexpr float kNoticeSeconds = 1;
constexpr std::string_view kMailSubject = "버그 리포트 / 기타 문의사항";
constexpr std::string_view kMailBody =
    "이 곳에 내용을 작성해주세요.\n\n\n\n________\nDevice Model : {0}\nDevice OS : {1}\n________";

// True only when the popup was itself active, which lets TryHandleBack tell whether this press
// closed something.
bool HideIfShown(Panel* popup) {
    if (!popup || !popup->node()->IsActive()) return false;
    popup->node()->SetActive(false);
    return true;
}

}  // namespace

void SettingMode::OnCreate() {
    // Unbound widgets are skipped, so a layout may leave out a switch or button.
    const auto onChange = [this](Toggle* toggle, void (SettingMode::*handler)()) {
        if (toggle) toggle->onChange.Add(this, Bind(this, handler));
    };
    const auto onClick = [this](Button* button, void (SettingMode::*handler)()) {
        if (button) button->onClick.Add(this, Bind(this, handler));
    };
    onChange(_bgm, &SettingMode::BgmToggle);
    onChange(_sound, &SettingMode::SoundToggle);
    onChange(_notification, &SettingMode::OnNotificationStatusChanged);
    onClick(_review, &SettingMode::ReviewButton);
    onClick(_facebook, &SettingMode::FacebookButton);
    onClick(_help, &SettingMode::HelpButton);
    onClick(_name, &SettingMode::ChangeName);
    onClick(couponEnter, &SettingMode::ApplyCouponCode);
    onClick(_supportContact, &SettingMode::SupportContactButton);
    if (couponInput) couponInput->onSubmit.Add(this, Bind(this, &SettingMode::ApplyCouponCode));
    SetActive(_coupon, false);
}

void SettingMode::OnStart() {
    SetText(_version, FormatText("v.{0}", kAppVersion));
    if (_grid) _grid->Reposition();
}

void SettingMode::OnEnable() {
    const SoundMngr* sound = SoundMngr::instance();
    // With no sound manager, both switches show off.
    if (_bgm) _bgm->SetValue(sound && sound->IsMusicOn(), false);
    if (_sound) _sound->SetValue(sound && sound->IsSoundOn(), false);
    if (_notification) _notification->SetValue(DataMngr::instance() && DataMngr::GetNotificationAgreed(), false);
    // The hook may be unset, and the GDPR button then stays hidden.
    const auto& isEu = LocalMngr::hooks().isEuCountry;
    SetActive(gdprButton, isEu && isEu());

    if (countrySelector) countrySelector->HideCountryList();
    SetActive(couponPopup, false);
    SetActive(_supportPopup, false);
    // OnDisable can stop the timed notice before it has hidden itself, so a notice cut off that
    // way is cleared here.
    SetActive(_notificationPopup, false);
    SetActive(_helpView, false);
    SetActive(changeName, false);
}

void SettingMode::SetHandler(Callback exit, Callback backgroundClickHandler, Callback showCouponReward) {
    _exit = std::move(exit);
    _showCouponReward = std::move(showCouponReward);
    SetClickHandler(_background, std::move(backgroundClickHandler));
}

void SettingMode::Show() {
    node()->SetActive(true);
    if (User* user = CurrentUser()) SetText(_userId, user->UUID_SHORT());
}

bool SettingMode::TryHandleBack() {
    if (!IsShown()) return false;
    bool handled = countrySelector && countrySelector->IsListShown();
    if (handled) countrySelector->HideCountryList();
    // Unlike ||, |= always evaluates its right side, so a coupon popup and a support popup that
    // are open together both close on one press.
    handled |= HideIfShown(couponPopup);
    handled |= HideIfShown(_supportPopup);
    handled |= _helpView && _helpView->TryHandleBack();
    handled |= changeName && changeName->TryHandleBack();
    return handled;
}

void SettingMode::SetMusicOn(bool onOff) {
    if (SoundMngr* sound = SoundMngr::instance()) sound->SetMusicOn(onOff, false);
}

void SettingMode::SetSoundOn(bool onOff) {
    if (SoundMngr* sound = SoundMngr::instance()) sound->SetSoundOn(onOff, false);
}

// A switch that stands alone works both music and sound.
void SettingMode::BgmToggle() {
    if (!_bgm) return;
    SetMusicOn(_bgm->value());
    if (!_sound) SetSoundOn(_bgm->value());
}

void SettingMode::SoundToggle() {
    if (!_sound) return;
    SetSoundOn(_sound->value());
    if (!_bgm) SetMusicOn(_sound->value());
}

void SettingMode::OnNotificationStatusChanged() {
    // The null checks come before the exchange, so a report that arrives without a data manager
    // doesn't use up the one skip.
    DataMngr* data = DataMngr::instance();
    // A toggle reports once as it starts, which is no choice of the player's.
    if (!_notification || !data || !std::exchange(_skippedFirstNotificationPopup, true)) return;
    data->SetNotificationAgree(_notification->value());
    // An earlier notice still waiting would hide the new one early: with changes at 0 and 0.6
    // seconds, it would vanish at 1.0 rather than 1.6.
    _notificationShow.Stop();
    _notificationShow = StartStep(ShowNotificationNotice());
}

Task SettingMode::ShowNotificationNotice() {
    SetActive(_notificationPopup, true);
    if (const LocalMngr* languages = LocalMngr::instance()) SetText(_notificationTime, languages->GetLocalTime());
    co_await Seconds(kNoticeSeconds);
    SetActive(_notificationPopup, false);
}

void SettingMode::ReviewButton() {
    Device::OpenUrl(StorePageUrl());
}

void SettingMode::FacebookButton() {
    Palunex::SupportTools::OpenFacebookPage();
}

void SettingMode::SupportContactButton() {
    Palunex::SupportTools::Zendesk();
}

void SettingMode::EmailButton() {
    const std::string body = FormatText(kMailBody, Device::Model(), Device::OperatingSystem());
    // Subject and filled-in body are escaped whole, since a raw line break, space or & would break
    // the link or start a new field.
    Device::OpenUrl(FormatText("mailto:{0}?subject={1}&body={2}", Settings::Get("supportMail").AsString(),
                               Http::EscapeQueryValue(kMailSubject), Http::EscapeQueryValue(body)));
}

void SettingMode::HelpButton() {
    if (_helpView) _helpView->Show();
}

void SettingMode::ApplyCouponCode() {
    DataMngr* data = DataMngr::instance();
    if (!couponInput || !data) return;
    // The code goes out in upper case, so abc1 is sent as ABC1.
    data->RedeemCoupon(Unicode::ToUpper(couponInput->value()), Bind(this, &SettingMode::CouponResponse));
}

void SettingMode::CouponResponse(bool success) {
    // The panel closes and the input is emptied on failure too, so a refused code has to be typed
    // again.
    SetActive(couponPopup, false);
    if (couponInput) couponInput->SetValue("");
    const DataMngr* data = DataMngr::instance();
    // A success that left no reward keeps the overlay open, as there is nothing to show.
    if (!success || !data || !data->HasReward()) return;
    Call(_showCouponReward);
    Call(_exit);
}

}  // namespace Ostrevan::Outgame
