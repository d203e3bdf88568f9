/*
 * A press on the button invokes onPress, then restarts the button's own scale tween and the tweens
 * of one flash drawn from its children. The flashes are collected once, in OnCreate.
 */
#include "battle/ui/input/attack_button.h"

#include "battle/ui/hud/hud_util.h"
#include "engine/ui/touch_router.h"

namespace Ostrevan::Ingame::UI {

void AttackButtonFx::OnCreate() {
    if (auto* sprite = node()->GetComponent<Sprite>()) sprite->SetAlpha(0);
    _tweens = OwnTweens(node());
}

void AttackButtonFx::StartFx() {
    RestartAll(_tweens);
}

void AttackButton::OnCreate() {
    Button::OnCreate();
    ts = node()->GetComponent<TweenScale>();
    const auto fxs = node()->GetComponentsInChildren<AttackButtonFx>();
    _fxs.assign(fxs.begin(), fxs.end());
}

void AttackButton::OnPress(bool pressed) {
    Button::OnPress(pressed);
    if (!pressed) return;
    onPress.Invoke();
    PlayPressedFx();
}

void AttackButton::PlayPressedFx() {
    Restart(ts);
    const int count = static_cast<int>(_fxs.size());
    if (count == 0) return;
    const int drawn = HudRandom().Range(0, count - 1);
    // The draw leaves out one place, and a draw at or past the last index moves up by one. With
    // three flashes and 1 played last, 0 stays 0 and 1 becomes 2.
    _lastFxIndex = count > 1 && drawn >= _lastFxIndex ? drawn + 1 : drawn;
    if (AttackButtonFx* fx = _fxs[_lastFxIndex]) fx->StartFx();
}

void AttackButton::MakePressed() {
    if (const auto& touch = TouchRouter::current()) touch->pressed = node();
    OnPress(true);
}

}  // namespace Ostrevan::Ingame::UI
