/*
 * Turns touch events into a button state and shows that state on a target widget through its
 * sprite, tint and grey flag. SetState changes sprite and grey at once, while the tint follows in
 * OnLateUpdate unless the change is instant. ButtonScale listens to touches separately and moves
 * only a scale factor on its widget.
 */
#include "engine/ui/button.h"

#include "engine/scene/time.h"
#include "engine/ui/sprite.h"

namespace Ostrevan::inline Engine {

namespace {

// In colour units: a channel going from 1 to 0.82 takes 0.18 / 3 = 0.06 seconds.
constexpr float kTintPerSecond = 3;
constexpr float kScalePerSecond = 1.2f;

Button* clickedButton = nullptr;

}  // namespace

Button* Button::current() {
    return clickedButton;
}

void Button::ClearCurrent() {
    clickedButton = nullptr;
}

// May be null when neither a target nor a widget of its own exists, so callers check.
Widget* Button::target() const {
    return _target ? _target.get() : node()->GetComponent<Widget>();
}

void Button::SetState(State state, bool instant) {
    // The new state must be stored first, because ShowSprite and StateColor read it.
    const bool wasDisabled = std::exchange(_state, state) == State::Disabled;
    ShowSprite();
    Widget* widget = target();
    if (!widget) return;
    if (instant) widget->SetTint(StateColor());
    // A copy of a disabled button is born grey, so an instant change always settles it.
    if (greyWhenDisabled && (instant || wasDisabled || state == State::Disabled))
        widget->grey = state == State::Disabled;
}

std::string Button::normalSprite() const {
    const auto* sprite = FastCast<const Sprite>(target());
    // While a state's sprite is showing, the widget's name is not the normal one, so the saved
    // name answers.
    return sprite && !_showsStateSprite ? sprite->spriteName() : static_cast<const std::string&>(_normalSprite);
}

void Button::SetNormalSprite(const std::string& name) {
    _normalSprite.assign(name);
    // During such a state the name is only saved; ShowSprite puts it up when the state ends.
    if (auto* sprite = FastCast<Sprite>(target()); sprite && !_showsStateSprite) sprite->SetSpriteName(name);
}

void Button::SetPressedSprite(const std::string& name) {
    _pressedSprite = name;
    ShowSprite();
}

void Button::SetDisabledSprite(const std::string& name) {
    _disabledSprite = name;
    ShowSprite();
}

void Button::OnPress(bool pressed) {
    SetState(pressed ? State::Pressed : State::Normal);
}

void Button::OnClick() {
    // Clicks can nest: a list that clicks another button gets its own button back as current
    // afterwards.
    Button* outer = std::exchange(clickedButton, this);
    onClick.Invoke();
    clickedButton = outer;
}

void Button::OnHover(bool over) {
    // The pressed look wins over hovering until the press ends.
    if (_state != State::Pressed) SetState(over ? State::Hover : State::Normal);
}

void Button::OnCreate() {
    if (!IsEnabled()) SetState(State::Disabled, true);
}

void Button::OnLateUpdate() {
    Widget* widget = target();
    if (!widget || widget->tint() == StateColor()) return;
    const Color &from = widget->tint(), &to = StateColor();
    const float step = kTintPerSecond * Time::RealDeltaTime();
    widget->SetTint({MoveTowards(from.r, to.r, step), MoveTowards(from.g, to.g, step), MoveTowards(from.b, to.b, step),
                     MoveTowards(from.a, to.a, step)});
}

const Color& Button::StateColor() const {
    switch (_state) {
        case State::Hover: return hoverColor;
        case State::Pressed: return pressedColor;
        case State::Disabled: return disabledColor;
        default: return normalColor;
    }
}

void Button::ShowSprite() {
    auto* sprite = FastCast<Sprite>(target());
    if (!sprite) return;
    const SpriteName* own = _state == State::Pressed    ? &_pressedSprite
                            : _state == State::Disabled ? &_disabledSprite
                                                        : nullptr;
    const bool showsOwn = own && !own->empty();
    // Saved only on leaving the normal sprite. Going from pressed to disabled, with a sprite for
    // each, would otherwise save the pressed one as normal.
    if (showsOwn && !_showsStateSprite) _normalSprite = sprite->spriteName();
    // With normal "a", pressed "b" and no disabled sprite, pressing shows "b" and disabling brings
    // back "a". If neither condition holds, the widget's sprite is left alone.
    if (showsOwn || _showsStateSprite) sprite->SetSpriteName(showsOwn ? *own : _normalSprite);
    // Must come last, as the two lines above need the previous value.
    _showsStateSprite = showsOwn;
}

void ButtonScale::OnCreate() {
    if (!target) target = node()->GetComponent<Widget>();
    _button = node()->GetComponent<Button>();
}

void ButtonScale::OnDisable() {
    // Resets goal and picture together, so the control does not come back still dipped.
    _goal = 1;
    if (target) target->feedbackScale = 1;
}

void ButtonScale::OnLateUpdate() {
    if (!target) return;
    // A disabled button rests at full size, but _goal is kept and applies again once it is
    // enabled.
    const float goal = _button && !_button->IsEnabled() ? 1 : _goal;
    target->feedbackScale = MoveTowards(target->feedbackScale, goal, kScalePerSecond * Time::RealDeltaTime());
}

}  // namespace Ostrevan::inline Engine
