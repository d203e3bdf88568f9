/*
 * Steps a factor between 0 and 1 on update and hands the eased value to Apply, where the
 * subclasses write it to a position, scale, rotation, colour or alpha. Play sets the direction and
 * enables the component; OnUpdate waits out the delay, steps, samples and, in the Once style,
 * disables the tween at its end. The Begin functions restart a node's tween through BeginOnce.
 */
#include "engine/ui/tween.h"

#include "engine/scene/time.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

namespace Ostrevan::inline Engine {

void Tween::Play(bool forward) {
    _direction = forward ? Direction::Forward : Direction::Reverse;
    _bouncedBack = false;
    SetEnabled(true);
}

void Tween::Toggle() {
    // At factor 0 a tween that faces forward still goes forward; in reverse it would be finished
    // at once.
    Play(_factor <= 0 || _direction == Direction::Reverse);
}

void Tween::ResetToBeginning() {
    _factor = _direction == Direction::Forward ? 0 : 1;
    _waited = 0;
    _bouncedBack = false;
    Sample(_factor);
}

void Tween::Restart() {
    // Direction first, since ResetToBeginning picks factor 0 or 1 by it.
    PlayForward();
    ResetToBeginning();
}

void Tween::Sample(float factor) {
    Apply(curve.keys.empty() ? Clamp01(factor) : curve.Evaluate(Clamp01(factor)));
}

void Tween::BeginOnce(float seconds) {
    style = Style::Once;
    duration = seconds;
    delay = 0;
    // The component is reused, so listeners of an earlier run would otherwise hear the end of this
    // one.
    onFinished.Clear();
    Restart();
    if (seconds > 0) return;
    _factor = 1;
    Sample(1);
    SetEnabled(false);
}

void Tween::OnUpdate() {
    float seconds = ignoreTimeScale ? std::min(Time::RealDeltaTime(), Clocks::kLongestFrame) : Time::DeltaTime();
    const bool forward = _direction == Direction::Forward;
    if (forward && _waited < delay) {
        _waited += seconds;
        if (_waited < delay) return;
        // What overshoots the delay counts towards the run: 0.48 waited of 0.5 and a frame of 0.05
        // leave 0.03.
        seconds = _waited - delay;
    }

    const float step = duration > 0 ? seconds / duration : 1;
    // Forward adds and reverse subtracts, until a bounce swaps the two.
    _factor += forward != _bouncedBack ? step : -step;
    const bool atEnd = forward ? _factor >= 1 : _factor <= 0;
    if (style == Style::Once) {
        _factor = Clamp01(_factor);
    } else if (_factor > 1 || _factor < 0) {
        // From 1.2 a loop goes on at 0.2, a ping-pong at 0.8 with its course turned.
        _factor = style == Style::Loop ? Repeat(_factor, 1) : PingPong(_factor, 1);
        if (style == Style::PingPong) _bouncedBack = !_bouncedBack;
    }
    Sample(_factor);
    if (style != Style::Once || !atEnd) return;
    // Disabled first, so that a listener may play it again.
    SetEnabled(false);
    onFinished.Invoke();
}

TweenPosition* TweenPosition::Begin(Node* node, float duration, const Vec3& to) {
    return BeginOn<TweenPosition>(node, duration, Vec3(node->LocalPosition()), to);
}

void TweenPosition::Apply(float eased) {
    const Vec3 value = LerpUnclamped(from, to, eased);
    if (relative) {
        // Swaps the last offset for the new one and keeps what else moved the node: at 23 with 3
        // applied, an offset of 5 gives 25.
        node()->SetLocalPosition(node()->LocalPosition() + value - _appliedOffset);
        _appliedOffset = value;
    } else if (worldSpace) {
        node()->SetPosition(value);
    } else {
        node()->SetLocalPosition(value);
    }
}

TweenScale* TweenScale::Begin(Node* node, float duration, const Vec3& to) {
    return BeginOn<TweenScale>(node, duration, Vec3(node->LocalScale()), to);
}

void TweenScale::Apply(float eased) {
    node()->SetLocalScale(LerpUnclamped(from, to, eased));
}

void TweenRotation::Apply(float eased) {
    node()->SetLocalEuler(LerpUnclamped(from, to, eased));
}

void TweenColor::Apply(float eased) {
    if (Widget* widget = node()->GetComponent<Widget>()) widget->SetColor(LerpUnclamped(from, to, eased));
}

TweenAlpha* TweenAlpha::Begin(Node* node, float duration, float to) {
    // The panel comes first, as in Apply, so that the fade starts from the alpha it will change.
    const Panel* panel = node->GetComponent<Panel>();
    return BeginOn<TweenAlpha>(node, duration, panel ? panel->alpha() : node->GetOrAddComponent<Widget>()->alpha(), to);
}

void TweenAlpha::Apply(float eased) {
    const float alpha = Lerp(from, to, eased);
    if (Panel* panel = node()->GetComponent<Panel>()) return panel->SetAlpha(alpha);
    node()->GetOrAddComponent<Widget>()->SetAlpha(alpha);
}

}  // namespace Ostrevan::inline Engine
