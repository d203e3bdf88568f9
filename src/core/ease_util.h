#pragma once

namespace Ostrevan::inline Tool {

enum class EaseType {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch
};

// Easing curves: as `value` runs from 0 to 1, the result runs from `start` towards `start + len`.
// Only linear and spring clamp `value`.
class EaseUtil {
public:
    using EaseFunc = float (*)(float start, float len, float value);

    // Linear for punch, which has another shape, and for an unknown type.
    static EaseFunc GetEaseFunc(EaseType type);

    static float easeInQuad(float start, float len, float value);
    static float easeOutQuad(float start, float len, float value);
    static float easeInOutQuad(float start, float len, float value);
    static float easeInCubic(float start, float len, float value);
    static float easeOutCubic(float start, float len, float value);
    static float easeInOutCubic(float start, float len, float value);
    static float easeInQuart(float start, float len, float value);
    static float easeOutQuart(float start, float len, float value);
    static float easeInOutQuart(float start, float len, float value);
    static float easeInQuint(float start, float len, float value);
    static float easeOutQuint(float start, float len, float value);
    static float easeInOutQuint(float start, float len, float value);
    static float easeInSine(float start, float len, float value);
    static float easeOutSine(float start, float len, float value);
    static float easeInOutSine(float start, float len, float value);
    static float easeInExpo(float start, float len, float value);
    static float easeOutExpo(float start, float len, float value);
    static float easeInOutExpo(float start, float len, float value);
    static float easeInCirc(float start, float len, float value);
    static float easeOutCirc(float start, float len, float value);
    static float easeInOutCirc(float start, float len, float value);
    static float linear(float start, float len, float value);
    static float spring(float start, float len, float value);
    static float easeInBounce(float start, float len, float value);
    static float easeOutBounce(float start, float len, float value);
    static float easeInOutBounce(float start, float len, float value);
    static float easeInBack(float start, float len, float value);
    static float easeOutBack(float start, float len, float value);
    static float easeInOutBack(float start, float len, float value);
    static float easeInElastic(float start, float len, float value);
    static float easeOutElastic(float start, float len, float value);
    static float easeInOutElastic(float start, float len, float value);

    // Turns an angle in degrees the short way round.
    static float clerp(float start, float len, float value);
    // A fading swing about zero.
    static float punch(float amplitude, float value);
};

}  // namespace Ostrevan::inline Tool
