/*
 * Connects the buttons of small dialogs to their actions, such as answering a question, quitting,
 * reloading the root scene or opening the store page. Dialogs with a popup open and close through
 * it, while those without one switch their node on and off directly.
 */
#include "outgame/shell/widgets/simple_dialogs.h"

#include "battle/setup/scenes/scene_mngr.h"
#include "engine/scene/world.h"
#include "engine/services/device.h"
#include "engine/services/platform_services.h"
#include "outgame/shell/widgets/outgame_hub.h"

namespace Ostrevan::Outgame {

namespace {

void OnClick(Button* button, const Component* owner, std::function<void()> action) {
    // A dialog may lack a button; that action is then not connected.
    if (button) button->onClick.Add(owner, std::move(action));
}

void Quit() {
    World::Current().RequestQuit();
}

}  // namespace

void PopupOwner::Show() {
    _popup ? _popup->Show() : node()->SetActive(true);
}

void PopupOwner::Hide() {
    if (!_popup) return node()->SetActive(false);
    if (IsOn()) _popup->Hide();
}

void DialogYesNo::Show(std::function<void()> yesCallback, std::function<void()> noCallback) {
    _yesCallback = std::move(yesCallback);
    _noCallback = std::move(noCallback);
    PopupOwner::Show();
}

void DialogYesNo::OnCreate() {
    // The callback is read at the click, so the buttons, connected once, serve whatever the latest
    // Show stored.
    OnClick(_yesButton, this, [this] { Answer(_yesCallback); });
    OnClick(_noButton, this, [this] { Answer(_noCallback); });
}

void DialogYesNo::Answer(std::function<void()> callback) {
    // The first answer that has a callback wins and later clicks do nothing; a click without a
    // callback does not use up the answer. The callback is a copy, so it may store new ones
    // through Show while it runs.
    if (callback && !std::exchange(_clicked, true)) callback();
}

void QuitAppPopup::OnCreate() {
    OnClick(_yes, this, Quit);
}

void Reconnect::OnCreate() {
    OnClick(reconnectButton, this, [] { SceneMngr::LoadRootScene(false); });
}

void ServerMaintenance::OnCreate() {
    OnClick(_button, this, Quit);
}

void VersionError::OnCreate() {
    OnClick(_button, this, [] { Device::OpenUrl(StorePageUrl()); });
}

void ShowMsg::Show() {
    IOutgameHub* hub = IOutgameHub::instance;
    // Nothing is shown without a positive id, or while there is no hub or it cannot change mode.
    if (localId > 0 && hub && hub->CanChangeMode()) hub->ShowError(localId);
}

}  // namespace Ostrevan::Outgame
