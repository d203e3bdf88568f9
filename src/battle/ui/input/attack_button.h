#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Ingame::UI {

// One of the attack button's flashes; it is invisible until its tweens play.
class AttackButtonFx : public Component {
public:
    void StartFx();

private:
    void OnCreate() override;

    std::vector<Handle<Tween>> _tweens;
};

// Acts on the press, not the click, with a pulse and never the same flash twice in a row.
class AttackButton : public Button {
public:
    void OnPress(bool pressed) override;
    void PlayPressedFx();
    // Hands the finger whose event is being delivered to this button, which then gets its release.
    void MakePressed();

    Event onPress;
    OSV_DERIVED_FIELDS(Button, onPress)

private:
    void OnCreate() override;

    Handle<TweenScale> ts;
    std::vector<Handle<AttackButtonFx>> _fxs;
    int _lastFxIndex = 0;
};

}  // namespace Ostrevan::Ingame::UI
