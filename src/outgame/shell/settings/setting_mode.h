/*
 * Declares the view of the settings overlay, which SettingCtrlV2 shows, hides and asks about back
 * presses. The controller attaches its own handlers to the public buttons, while the view handles
 * its switches, links and coupon entry itself. The settings live in the sound and data managers;
 * beyond its widgets, the view keeps only the running notice, one start-up flag and two callbacks.
 */
#pragma once

#include "engine/ui/panel.h"
#include "outgame/screens/help_view_v2.h"
#include "outgame/shell/settings/country_selector.h"
#include "outgame/shell/settings/set_user_name.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// The settings overlay's view: switches, links, and the panels for name, language, coupon, support and help.
class SettingMode : public Component {
public:
    // The exit callback is kept for leaving after a coupon reward; the background handler goes
    // straight to _background and isn't stored.
    void SetHandler(Callback exit, Callback backgroundClickHandler, Callback showCouponReward);
    bool IsShown() const { return node()->IsActive(); }
    void Show();
    void Hide() { node()->SetActive(false); }
    // Closes every open panel; false when there was none.
    bool TryHandleBack();

    void SetMusicOn(bool onOff);
    void SetSoundOn(bool onOff);
    void BgmToggle();
    void SoundToggle();
    void OnNotificationStatusChanged();
    void ReviewButton();
    void FacebookButton();
    void SupportContactButton();
    void EmailButton();
    void HelpButton();
    void ChangeName() { SetActive(changeName, true); }
    void ApplyCouponCode();
    void CouponResponse(bool success);

    Handle<CountrySelector> countrySelector;
    Handle<SetUserName> changeName;
    // The controller sets the click handlers of these. The view itself touches gdprButton alone,
    // to show or hide it.
    Handle<ButtonHandler> okButton, gdprButton, supportConfirm, saveButton, loadButton;
    Handle<Panel> couponPopup;
    Handle<TextInput> couponInput;
    Handle<Button> couponEnter;
    OSV_FIELDS(countrySelector, changeName, okButton, Optional(gdprButton), Optional(supportConfirm), saveButton,
               loadButton, _background, _version, _userId, _grid, Optional(_bgm), Optional(_sound),
               Optional(_notification), Optional(_review), Optional(_facebook), _help, _name, Optional(_coupon),
               couponPopup, couponInput, couponEnter, Optional(_supportPopup), Optional(_supportContact),
               Optional(_notificationPopup), Optional(_notificationTime), _helpView)
    OSV_METHODS(EmailButton)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { _notificationShow.Stop(); }
    // Runs as a step held in _notificationShow, so a later change can stop and replace it.
    Task ShowNotificationNotice();

    Handle<ButtonHandler> _background;
    Handle<Label> _version, _userId;
    Handle<Grid> _grid;
    Handle<Toggle> _bgm, _sound, _notification;
    Handle<Button> _review, _facebook, _help, _name;
    Handle<Node> _coupon;  // A build without coupons binds their entry here, which hides it.
    Handle<Panel> _supportPopup;
    Handle<Button> _supportContact;
    Handle<Panel> _notificationPopup;
    Handle<Label> _notificationTime;
    Handle<HelpViewV2> _helpView;

    StepHandle _notificationShow;
    // Set by the first toggle report and never cleared, so the skip happens once per instance and
    // not each time the overlay opens.
    bool _skippedFirstNotificationPopup = false;
    Callback _showCouponReward, _exit;
};

}  // namespace Ostrevan::Outgame
