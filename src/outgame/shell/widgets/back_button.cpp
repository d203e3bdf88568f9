/*
 * Keeps a stack of open panels and lets one button close them from the top down, or run a default
 * handler when none is open. Pushers add panels on click, and the button's sprite is updated after
 * each change to show which of the two a click will do.
 */
#include "outgame/shell/widgets/back_button.h"

#include "engine/base/log.h"
#include "engine/ui/event_trigger.h"

namespace Ostrevan::Outgame {

void BackButton::OnCreate() {
    if (!_buttonLock || !_buttonLock->button()) return;
    _buttonLock->button()->onClick.Add(this, [this] {
        // Without a `_canChangeMode` handler a click does nothing.
        if (_buttonLock && _buttonLock->IsButtonOn() && _canChangeMode && _canChangeMode()) Back();
    });
}

void BackButton::SetHandlers(std::function<void()> defaultBackHandler, std::function<bool()> canChangeMode) {
    _defaultBackHandler = std::move(defaultBackHandler);
    _canChangeMode = std::move(canChangeMode);
}

void BackButton::Push(Node* go) {
    if (!go || std::ranges::find(_stack, go, &Handle<Node>::get) != _stack.end()) return;
    _stack.push_back(go);
    UpdateSprite();
}

void BackButton::AddPusher(Node* from, Node* target) {
    if (!from) return;
    const ButtonActivate* activate = from->GetComponent<ButtonActivate>();
    if (activate && activate->target && activate->state) {
        if (target) Log::Warning("multiple targets of [AddPusher]");
        target = activate->target;
    }
    // The panel is held by handle, so it may be destroyed before the click; Push ignores an empty
    // one.
    from->GetOrAddComponent<Button>()->onClick.Add(this, [this, panel = Handle(target)] { Push(panel); });
}

void BackButton::Back() {
    if (CanBack()) {
        HideTop();
    } else if (const std::function<void()> handler = _defaultBackHandler) {
        // Runs a copy, so the handler may call SetHandlers and replace the member while it is
        // still running.
        handler();
    }
    UpdateSprite();
}

void BackButton::BackToEnd() {
    while (CanBack()) HideTop();
    UpdateSprite();
}

void BackButton::Clear(bool real) {
    if (!real) return;
    _stack.clear();
    UpdateSprite();
}

void BackButton::HideTop() {
    Node* panel = _stack.back();
    // Taken off before it is hidden, so code that runs on hiding sees the stack without it.
    _stack.pop_back();
    SetActive(panel, false);
}

void BackButton::UpdateSprite() {
    if (_buttonLock && _buttonLock->button())
        _buttonLock->button()->SetNormalSprite(CanBack() ? _backSprite : _settingSprite);
}

}  // namespace Ostrevan::Outgame
