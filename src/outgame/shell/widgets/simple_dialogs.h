#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "outgame/shell/widgets/popup.h"

namespace Ostrevan {
class User;
}

namespace Ostrevan::Outgame {

// Shows and hides through its pop-up when it has one, else as a plain node.
class PopupOwner : public Component {
public:
    void Show();
    void Hide();
    bool IsOn() const { return (_popup ? _popup->node() : node())->IsActive(); }

    OSV_FIELDS(Optional(_popup))
    OSV_METHODS(Show, Hide)

private:
    Handle<Popup> _popup;
};

// Answers only its first click, until it is shown again.
class DialogYesNo : public PopupOwner {
public:
    void Show(std::function<void()> yesCallback, std::function<void()> noCallback);
    void SetClicked() { _clicked = true; }
    Button* yesButton() const { return _yesButton; }

    OSV_DERIVED_FIELDS(PopupOwner, Optional(_yesButton), Optional(_noButton))

private:
    void OnCreate() override;
    void OnEnable() override { _clicked = false; }
    void Answer(std::function<void()> callback);

    Handle<Button> _yesButton, _noButton;
    std::function<void()> _yesCallback, _noCallback;
    bool _clicked = false;
};

class SocialLoginConflict : public DialogYesNo {
public:
    void Show(const User* /*conflictUser*/, std::function<void()> yesCallback, std::function<void()> noCallback) {
        DialogYesNo::Show(std::move(yesCallback), std::move(noCallback));
    }
};

class QuitAppPopup : public PopupOwner {
public:
    OSV_DERIVED_FIELDS(PopupOwner, _yes)

private:
    void OnCreate() override;

    Handle<Button> _yes;
};

// Its button starts the game again from the root scene.
class Reconnect : public Component {
public:
    Handle<Button> reconnectButton;
    OSV_FIELDS(reconnectButton)

private:
    void OnCreate() override;
};

// Its button quits.
class ServerMaintenance : public Component {
public:
    OSV_FIELDS(_button)

private:
    void OnCreate() override;

    Handle<Button> _button;
};

// Its button opens the game's page in the store.
class VersionError : public Component {
public:
    OSV_FIELDS(_button)

private:
    void OnCreate() override;

    Handle<Button> _button;
};

class ShowMsg : public Component {
public:
    void Show();

    int localId = 0;
    OSV_FIELDS(localId)
    OSV_METHODS(Show)
};

}  // namespace Ostrevan::Outgame
