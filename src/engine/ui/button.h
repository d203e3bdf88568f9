#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/ui/atlas.h"
#include "engine/ui/touch_receiver.h"

namespace Ostrevan::inline Engine {

class Widget;

// A control that is clicked. Its enabled state is the component's: a disabled button is drawn grey, takes no clicks
// and still keeps touches from what lies behind it.
class Button : public TouchReceiver {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    // The button whose click list is being called.
    static Button* current();
    // Lets a click list deliver a click of its own.
    static void ClearCurrent();

    State state() const { return _state; }
    void SetState(State state, bool instant = false);
    // What shows the state; the button's own widget unless set.
    Widget* target() const;

    // A state without a sprite of its own shows the normal one, which at first is the target's.
    std::string normalSprite() const;
    void SetNormalSprite(const std::string& name);
    void SetPressedSprite(const std::string& name);
    void SetDisabledSprite(const std::string& name);
    const std::string& disabledSprite() const { return _disabledSprite; }

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnHover(bool over) override;
    void OnDragOver() override { SetState(State::Pressed); }
    void OnDragOut() override { SetState(State::Normal); }
    bool BlocksTouches() const override { return true; }

    // These tint the target, and may be changed at any time.
    Color normalColor;
    Color hoverColor;
    Color pressedColor{0.82f, 0.82f, 0.86f, 1};
    Color disabledColor{0.78f, 0.78f, 0.82f, 1};
    bool greyWhenDisabled = true;
    Event onClick;

    OSV_FIELDS(Optional(_target), normalColor, hoverColor, pressedColor, disabledColor, greyWhenDisabled,
               StoredAs("pressedSprite", _pressedSprite), StoredAs("disabledSprite", _disabledSprite), onClick)

protected:
    void OnCreate() override;
    void OnEnable() override { SetState(State::Normal, true); }
    void OnDisable() override { SetState(IsEnabled() ? State::Normal : State::Disabled, true); }
    void OnLateUpdate() override;

private:
    const Color& StateColor() const;
    void ShowSprite();

    Handle<Widget> _target;
    SpriteName _normalSprite, _pressedSprite, _disabledSprite;
    State _state = State::Normal;
    bool _showsStateSprite = false;
};

// Makes a control dip under the finger and swell a little under the mouse. Only the picture scales, not the node.
class ButtonScale : public TouchReceiver {
public:
    void OnPress(bool down) override { _goal = down ? pressed : 1; }
    void OnHover(bool over) override { _goal = over ? hover : 1; }
    void OnDragOver() override { _goal = pressed; }
    void OnDragOut() override { _goal = 1; }

    Handle<Widget> target;  // Its own widget unless set.
    float pressed = 0.93f;
    float hover = 1.03f;
    OSV_FIELDS(Optional(target), pressed, hover)

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    Handle<Button> _button;
    float _goal = 1;
};

}  // namespace Ostrevan::inline Engine
