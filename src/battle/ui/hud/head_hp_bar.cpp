/*
 * Runs a pooled health bar: ShowHP starts the change, the blink and the lifetime, and Follow2dPos
 * then places, shakes and fades it each frame until the time is up and it goes back to the pool.
 */
#include "battle/ui/hud/head_hp_bar.h"

#include <array>

#include "battle/ui/hud/hud_util.h"
#include "battle/ui/hud/keep_clear.h"
#include "engine/ui/widget.h"

namespace Ostrevan::Ingame::UI {

void HeadHpBar::OnInit() {
    _currentRatio = 1;
    _time = NormalTimeToLive;
    _fading = 1;
    // The alphas are recorded once, before any fading: a reused bar may come back faint, and
    // recording again would keep that. The blink is left out because its tween drives its alpha.
    if (_widgets.empty()) {
        const Node* blinking = blink ? blink->node() : nullptr;
        for (Widget* widget : node()->GetComponentsInChildren<Widget>(true))
            if (widget->node() != blinking) _widgets.push_back({widget, widget->alpha()});
    }
    for (auto& [widget, alpha] : _widgets) widget->SetAlpha(alpha);
}

void HeadHpBar::SetLevel(int levelNum) {
    SetText(level, std::to_string(levelNum));
}

void HeadHpBar::ShowHP(float ratio) {
    node()->SetActive(true);
    if (bar) bar->StartChange(ratio, 0, true);
    // Copied here, so a change to _time counts from the next ShowHP; at 0 the bar takes _deadTime
    // even if it was to stay.
    _durTime = ratio == 0 ? _deadTime : _time;
    _elapsedTime = 0;
    _isDown = ratio < _currentRatio;
    if (_isDown && blink) {
        // Over the leader the blink is as faint as the bar.
        if (_blinkFrom < 0) _blinkFrom = blink->from;
        // Scaled from the kept value, so that the fading does not multiply up from blink to blink.
        blink->from = _blinkFrom * _fading;
        Restart(blink);
    }
    _currentRatio = ratio;
}

void HeadHpBar::Follow2dPos(Vec3 pos, bool inFront) {
    _elapsedTime += Time::DeltaTime();
    if (_elapsedTime >= _durTime) return Destroy();

    if (_isDown && _elapsedTime < shakeDuration) {
        pos += Vec3{HudRandom().Value(), HudRandom().Value(), 0} * shakePower * ParentScale(*node()).y;
    }
    node()->SetPosition(pos);
    if (bar) SetActive(bar->backBar, inFront);
    FadeOverFigures();
}

void HeadHpBar::FadeOverFigures() {
    const Widget* track = bar && bar->backBar ? bar->backBar->node()->GetComponent<Widget>() : nullptr;
    if (!track) return;
    const std::array<Vec3, 4> corners = track->worldCorners();
    const float fading = KeepClear::ItemFading(Rect{Vec2(corners[0]), Vec2(corners[2])}, node());
    constexpr float kEasing = 6;  // of the way a second
    // At 6 a second, going from 1 to 0.4 takes 0.1 seconds.
    _fading = MoveTowards(_fading, fading, kEasing * Time::DeltaTime());
    for (auto& [widget, alpha] : _widgets) widget->SetAlpha(alpha * _fading);
}

}  // namespace Ostrevan::Ingame::UI
