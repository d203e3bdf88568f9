#pragma once

#include "engine/math/curve.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

// Animates one property of its node by a factor from 0 to 1. It runs while it is enabled and disables itself at its
// end, so one that is played on a hidden node runs when the node is shown.
class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Forward, Reverse };

    // These run on from the present factor.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Turns round and plays; at factor 0 it always goes forward.
    void Toggle();
    // Shows the beginning of the present direction: factor 0 going forward, 1 in reverse.
    void ResetToBeginning();
    // Plays forward from 0, whichever way it faced.
    void Restart();

    Direction direction() const { return _direction; }
    float tweenFactor() const { return _factor; }
    void SetTweenFactor(float factor) { _factor = Clamp01(factor); }
    // Shows the state at `factor` without moving the tween there.
    void Sample(float factor);

    Style style = Style::Once;
    Curve curve = Curve::Linear();
    float duration = 1;
    float delay = 0;  // Before a forward run.
    bool ignoreTimeScale = true;
    Event onFinished;  // At either end.

    OSV_FIELDS(style, curve, duration, delay, ignoreTimeScale, onFinished)
    OSV_METHODS(PlayForward, PlayReverse, Toggle, ResetToBeginning, Restart)

protected:
    virtual void Apply(float eased) = 0;
    void OnDisable() override { _waited = 0; }

    // Reuses the node's tween of that kind for a run from `from` to `to`; with no duration it is there at once.
    template <class Kind, class Value>
    static Kind* BeginOn(Node* node, float duration, const Value& from, const Value& to) {
        Kind* tween = node->GetOrAddComponent<Kind>();
        tween->from = from;
        tween->to = to;
        tween->BeginOnce(duration);
        return tween;
    }

private:
    void OnUpdate() override;
    void BeginOnce(float seconds);

    Direction _direction = Direction::Forward;
    float _factor = 0;
    float _waited = 0;
    bool _bouncedBack = false;
};

class TweenPosition : public Tween {
public:
    static TweenPosition* Begin(Node* node, float duration, const Vec3& to);

    Vec3 from, to;
    bool worldSpace = false;
    bool relative = false;  // The two are offsets from where the node would be; for anchored nodes.
    OSV_DERIVED_FIELDS(Tween, from, to, worldSpace, relative, _appliedOffset)

private:
    void Apply(float eased) override;

    Vec3 _appliedOffset;
};

class TweenScale : public Tween {
public:
    static TweenScale* Begin(Node* node, float duration, const Vec3& to);

    Vec3 from = kOne3, to = kOne3;
    OSV_DERIVED_FIELDS(Tween, from, to)

private:
    void Apply(float eased) override;
};

// Between Euler angles, so that it can turn more than half round.
class TweenRotation : public Tween {
public:
    Vec3 from, to;
    OSV_DERIVED_FIELDS(Tween, from, to)

private:
    void Apply(float eased) override;
};

class TweenColor : public Tween {
public:
    Color from, to;
    OSV_DERIVED_FIELDS(Tween, from, to)

private:
    void Apply(float eased) override;
};

// Fades the node's panel, or else its widget, with everything below.
class TweenAlpha : public Tween {
public:
    static TweenAlpha* Begin(Node* node, float duration, float to);

    float from = 1, to = 1;
    OSV_DERIVED_FIELDS(Tween, from, to)

private:
    void Apply(float eased) override;
};

}  // namespace Ostrevan::inline Engine
