/*
 * Plays a panel's tweens forward to open it and in reverse to close it, with the first tween's
 * finish standing for the end of the whole close. The id of that one-shot listener marks a close
 * in progress, so opening, hiding again and disabling all cancel it first.
 */
#include "outgame/shell/widgets/popup.h"

#include "engine/ui/tween.h"

namespace Ostrevan::Outgame {

void Popup::OnCreate() {
    if (!_tweenRoot) _tweenRoot = node();
    for (Tween* tween : _tweenRoot->GetComponents<Tween>()) _tweens.emplace_back(tween);
}

void Popup::OnEnable() {
    StartTweens();
    for (Node* obj : _autoOff) SetActive(obj, false);
}

void Popup::OnDisable() {
    // A close cut short, as when a parent is hidden, is completed here, or the popup would return
    // with its parent.
    if (CancelClose()) Off();
}

void Popup::Show() {
    if (node()->IsActive()) {
        StartTweens();
    } else {
        node()->SetActive(true);
    }
}

void Popup::Hide() {
    CancelClose();
    // Tweens do not run on a hidden node, so there would be no end to wait for.
    if (_tweens.empty() || !_tweens[0] || !node()->IsActiveInTree()) return Off();
    _offEve = _tweens[0]->onFinished.AddOnce(this, [this] {
        // Cleared before Off, so that the OnDisable it leads to finds no pending close and does
        // not call Off again.
        _offEve.reset();
        Off();
    });
    for (Tween* tween : _tweens) {
        if (tween) tween->PlayReverse();
    }
}

void Popup::StartTweens() {
    CancelClose();
    for (Tween* tween : _tweens) {
        if (tween) tween->Restart();
    }
}

bool Popup::CancelClose() {
    const std::optional<Event::Id> pending = std::exchange(_offEve, std::nullopt);
    if (pending && _tweens[0]) _tweens[0]->onFinished.Remove(*pending);
    return pending.has_value();
}

}  // namespace Ostrevan::Outgame
