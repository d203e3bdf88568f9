/*
 * Gives a press of Escape to a single panel per frame. Panels enter a list shared through the
 * current World in their late update, and GetCurrent picks the one with the greatest touch depth.
 * That panel's HandleKey then decides between its handlers, an imitated click and the quit popup.
 */
#include "outgame/shell/widgets/back_key.h"

#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Ostrevan::Outgame {

namespace {

struct BackKeys {
    std::vector<Handle<BackKey>> list;
    Handle<BackKey> current;
    int handledFrame = -1;
};

BackKeys& Keys() {
    return World::Current().Service<BackKeys>();
}

}  // namespace

BackKey* BackKey::GetCurrent() {
    BackKeys& keys = Keys();
    // The choice is kept until that panel is disabled or destroyed, or Activate replaces it.
    if (keys.current) return keys.current;
    // OnDisable only clears the flag; the entries themselves are removed here.
    std::erase_if(keys.list, [](const BackKey* key) { return !key || !key->_activated || !key->_widget; });
    // Among equal depths, the one that came last.
    for (BackKey* key : keys.list) {
        if (!keys.current || key->_widget->touchDepth() >= keys.current->_widget->touchDepth()) keys.current = key;
    }
    return keys.current;
}

void BackKey::OnCreate() {
    _widget = node()->GetComponent<Widget>();
}

void BackKey::OnLateUpdate() {
    // A panel without a widget has no depth to compare and never activates.
    if (!_activated && _widget) Activate();
    if (!_activated || !Input::GetKeyDown(Key::Escape) || GetCurrent() != this) return;
    // Closing this panel makes the next one current, which must not take the same press.
    if (std::exchange(Keys().handledFrame, Time::FrameCount()) != Time::FrameCount()) HandleKey();
}

void BackKey::OnDisable() {
    _activated = false;
    if (Keys().current == this) Keys().current = nullptr;
}

void BackKey::Activate() {
    _activated = true;
    BackKeys& keys = Keys();
    if (std::ranges::find(keys.list, this, &Handle<BackKey>::get) == keys.list.end()) keys.list.push_back(this);
    const BackKey* front = GetCurrent();
    // Only a greater depth takes over: a current panel at 10 yields to 11, but not to another 10.
    if (!front || !front->_widget || front->_widget->touchDepth() < _widget->touchDepth()) keys.current = this;
}

void BackKey::HandleKey() {
    bool used = false;
    // Goes from the newest handler to the oldest and asks them all, even after one has used the
    // key. An empty list ends the loop at once.
    for (size_t index = _handlerList.size(); index-- > 0;) {
        if (IBackKeyHandler* handler = _handlerList[index]) used |= handler->OnClickBackKey();
    }
    // A click target that is set but hidden ends the press here, without offering to quit.
    if (used || (_clickHandler && !_clickHandler->IsActiveInTree())) return;
    // With a back button whose stack is empty there is nothing to close, so the press falls
    // through to the popup.
    if (_clickHandler && (!_backButton || _backButton->CanBack())) return ImitateClick();
    if (_quitAppPopup) _quitAppPopup->Show();
}

void BackKey::ImitateClick() {
    Node& target = *_clickHandler;
    if (Button::current()) return;
    // A disabled first button skips only the ButtonActivate components; the event trigger below
    // still gets its turn.
    if (ClickButtons()) {
        for (ButtonActivate* activate : target.GetComponents<ButtonActivate>()) activate->OnClick();
    }
    EventTrigger* trigger = target.GetComponent<EventTrigger>();
    if (trigger && trigger->IsEnabled() && !EventTrigger::current() && trigger->BlocksTouches())
        trigger->onClick.Invoke();
}

// The first button decides for all; having none counts as a click.
bool BackKey::ClickButtons() {
    const std::vector<Button*> buttons = _clickHandler->GetComponents<Button>();
    if (!buttons.empty() && !buttons.front()->IsEnabled()) return false;
    for (Button* button : buttons) button->onClick.Invoke();
    return true;
}

}  // namespace Ostrevan::Outgame
