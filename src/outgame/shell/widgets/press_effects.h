#pragma once

#include "engine/ui/button.h"

namespace Ostrevan::Outgame {

// Moves a button's inscription while the button is held.
class InscriptionOffset : public TouchReceiver {
public:
    void OnPress(bool down) override { MoveTo(_mPressed = down); }
    void OnDragOver() override { MoveTo(_mPressed); }
    void OnDragOut() override { MoveTo(false); }

    Handle<Node> tweenTarget;  // Its own node unless set.
    Vec3 pressed{0, -10, 0};
    float duration = 0;
    OSV_FIELDS(Optional(tweenTarget), pressed, duration)

private:
    void OnDisable() override;
    void MoveTo(bool down);

    std::optional<Vec3> _mPos;  // At rest.
    bool _mPressed = false;
};

// Shows the button of its node as pressed or released, without a finger.
class ButtonPresser : public Component {
public:
    void Press(bool isPressed);

    OSV_METHODS(Press)
};

}  // namespace Ostrevan::Outgame
