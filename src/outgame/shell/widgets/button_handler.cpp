/*
 * Turns a press on a button, event trigger or toggle into one stored callback, with a stage-based
 * lock that can refuse it. OnCreate finds the input components and subscribes Click to them; Click
 * plays the sound, asks the lock and then runs the callback. A locked button still receives its
 * press, which is how it can answer with a message. Lock state changes when a screen passes its
 * collected locks to UpdateButtonLocks.
 */
#include "outgame/shell/widgets/button_handler.h"

#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

ButtonLockV2::Locks ButtonLockV2::GetButtonLocks(const Node* root) {
    if (!root) return {};
    const std::vector<ButtonLockV2*> locks = root->GetComponentsInChildren<ButtonLockV2>(true);
    return {locks.begin(), locks.end()};
}

void ButtonLockV2::UpdateButtonLocks(const Locks& locks) {
    const Progress* progress = CurrentUser() ? CurrentUser()->defaultStage() : nullptr;
    // Without a user or progress the level is 0, which locks every button whose stage is 0 or
    // higher. At level 5, stage 4 is open and stage 5 is still locked.
    const int level = progress ? progress->level : 0;
    for (auto lock = locks.rbegin(); lock != locks.rend(); ++lock) {
        if (*lock) (*lock)->UpdateLock(level);
    }
}

void ButtonLockV2::Lock(bool isLocked) {
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    _isLocked = isLocked;
    if (Button* grayed = _buttonToGray)
        grayed->pressedColor = grayed->hoverColor = grayed->normalColor = isLocked ? grayed->disabledColor : Color();
    for (Widget* widget : _widgetsToGray) {
        if (widget) widget->SetColor(isLocked ? kGrey : Color());
    }
    SetActive(_objToOff, !isLocked);
    SetActive(_objToOn, isLocked);
}

void ButtonLockV2::ShowLockedMsg() const {
    if (_lockedMsgLocalId > 0 && IOutgameHub::instance) IOutgameHub::instance->ShowError(_lockedMsgLocalId);
}

void ButtonHandler::SetClickHandler(int index, std::function<void(int)> onClicked) {
    _onClicked = nullptr;
    // An empty callback is not wrapped: the wrapper would pass the test in Click and then throw
    // when called.
    if (onClicked) _onClicked = [index, onClicked] { onClicked(index); };
}

void ButtonHandler::EnableButton(bool onOff) {
    // A screen may set its buttons up before it is first shown.
    Outgame::SetEnabled(button || eventTrigger ? button.get() : node()->GetComponent<Button>(), onOff);
}

void ButtonHandler::EnableToggle(bool onOff) {
    Outgame::SetEnabled(toggle, onOff);
}

void ButtonHandler::OnCreate() {
    // The node's trigger is looked up only if it has no button. An assigned trigger skips this
    // block and keeps the configured sound.
    if (!button && !eventTrigger) {
        button = node()->GetComponent<Button>();
        if (!button) eventTrigger = node()->GetComponent<EventTrigger>();
        if (eventTrigger) _clickSound = SoundType::Touch;
    }
    if (!buttonLock) buttonLock = node()->GetComponent<ButtonLockV2>();

    if (button) button->onClick.Add(this, [this] { Click(); });
    if (eventTrigger) eventTrigger->onPress.Add(this, [this] { Click(); });
    // Beside a button the toggle only shows the selection: the button alone clicks, also on a toggle already on.
    if (!toggle || button || eventTrigger) return;
    toggle->onChange.Add(this, [this] {
        // Switching off also raises onChange, so only a change to on counts as a click.
        if (toggle->value()) Click();
    });
}

void ButtonHandler::Click() {
    SoundMngr::Play(_clickSound);
    if (buttonLock && buttonLock->IsLocked()) return buttonLock->ShowLockedMsg();
    // A copy, since the callback may give this button another.
    if (const std::function<void()> onClicked = _onClicked) onClicked();
}

}  // namespace Ostrevan::Outgame
