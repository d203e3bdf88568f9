/*
 * Joins the settings view to the callbacks of its owner and tracks whether the overlay is on. The
 * constructor wires the view's buttons once; afterwards Enter and Exit move _on and the view
 * together, and a back press is offered to the view before it closes the overlay.
 */
#include "outgame/shell/settings/setting_ctrl_v2.h"

#include "outgame/shell/settings/setting_mode.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

SettingCtrlV2::SettingCtrlV2(Args args) : _args(std::move(args)) {
    SettingMode* view = _args.view;
    if (!view) return;
    const Callback close = Bind(this, &SettingCtrlV2::Close);
    SetClickHandler(view->okButton, close);
    SetClickHandler(view->gdprButton, _args.showGdpr);
    SetClickHandler(view->supportConfirm, Bind(this, &SettingCtrlV2::ConfirmSupport));
    SetClickHandler(view->saveButton, _args.save);
    SetClickHandler(view->loadButton, _args.load);
    // A background tap takes the same path as back, so it closes an open panel first and the
    // overlay only on the next tap.
    view->SetHandler(close, Bind(this, &SettingCtrlV2::OnBackClicked), _args.showCouponReward);
    if (view->countrySelector) view->countrySelector->SetClickHandler(_args.setLocal);
    if (view->changeName) view->changeName->SetMsgHandler(_args.showMsg);
}

bool SettingCtrlV2::Enter(bool forced) {
    if (_on && !forced) return true;
    if (!_args.view) return false;
    _args.view->Show();
    return _on = true;
}

void SettingCtrlV2::Exit(bool forced) {
    // The exchange hides the view only on the change from on to off; onExit is still called when
    // the overlay was already off.
    if (std::exchange(_on, false) && _args.view) _args.view->Hide();
    Call(_args.onExit, forced);
}

bool SettingCtrlV2::Resume() {
    if (_on && _args.view) _args.view->Show();
    return _on;
}

void SettingCtrlV2::OnBackClicked() {
    if (_on && !(_args.view && _args.view->TryHandleBack())) Close();
}

void SettingCtrlV2::Toggle() {
    if (!_args.view) return;
    if (_args.view->IsShown()) return Exit(true);
    Enter(false);
}

void SettingCtrlV2::ConfirmSupport() {
    DataMngr* data = DataMngr::instance();
    if (!data) return;
    // Without a connection ContactSupport isn't reached, so confirmSupportResponse isn't handed
    // on.
    if (!data->CheckInternetReachable(false)) return Call(_args.showDisconnected);
    data->ContactSupport(_args.confirmSupportResponse);
}

}  // namespace Ostrevan::Outgame
