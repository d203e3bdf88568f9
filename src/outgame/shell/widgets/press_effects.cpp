/*
 * Gives buttons their pressed look: one component tweens the inscription between its rest position
 * and a shifted one, the other sets a button's state and scale from code.
 */
#include "outgame/shell/widgets/press_effects.h"

#include "engine/ui/tween.h"

namespace Ostrevan::Outgame {

void InscriptionOffset::MoveTo(bool down) {
    if (!IsEnabled()) return;
    if (!tweenTarget) tweenTarget = node();
    // The rest position is read once, before the first move; read later, it could be a place
    // halfway through a tween.
    if (!_mPos) _mPos = tweenTarget->LocalPosition();
    TweenPosition::Begin(tweenTarget, duration, down ? *_mPos + pressed : *_mPos)->curve = Curve::EaseInOut();
}

void InscriptionOffset::OnDisable() {
    TouchReceiver::OnDisable();
    TweenPosition* tween = _mPos && tweenTarget ? tweenTarget->GetComponent<TweenPosition>() : nullptr;
    if (!tween) return;
    tween->SetEnabled(false);
    tweenTarget->SetLocalPosition(*_mPos);
}

void ButtonPresser::Press(bool isPressed) {
    Button* button = node()->GetComponent<Button>();
    // A disabled button is shown as released even when a press is asked for.
    const bool down = isPressed && (!button || button->IsEnabled());
    if (button) button->SetState(down ? Button::State::Pressed : Button::State::Normal);
    if (ButtonScale* scale = node()->GetComponent<ButtonScale>()) scale->OnPress(down);
}

}  // namespace Ostrevan::Outgame
