#include "core/ease_util.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Ostrevan::inline Tool {
namespace {

constexpr float kQuarterTurn = 1.5707964f;
constexpr float kHalfTurn = 3.1415927f;
constexpr float kFullTurn = 6.2831855f;
constexpr float kOvershoot = 1.70158f;
constexpr float kPeriod = 0.3f;
constexpr float kShift = 0.075f;

float Power(float t, int exponent) {
    float result = t;
    while (--exponent > 0) result *= t;
    return result;
}

float Circle(float t) {
    return std::sqrt(1 - t * t);
}

float Wobble(float t) {
    return std::sin((t - kShift) * kFullTurn / kPeriod);
}

float Bounce(float t) {
    const auto arc = [t](float centre) { return 7.5625f * (t - centre) * (t - centre); };
    if (t < 1 / 2.75f) return arc(0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f) + 0.75f;
    if (static_cast<double>(t) < 2.5 / 2.75) return arc(2.25f / 2.75f) + 0.9375f;
    return arc(2.625f / 2.75f) + 0.984375f;
}

}  // namespace

EaseUtil::EaseFunc EaseUtil::GetEaseFunc(EaseType type) {
    static constexpr EaseFunc kByType[] = {
        easeInQuad,    easeOutQuad,    easeInOutQuad,  easeInCubic,     easeOutCubic,    easeInOutCubic, easeInQuart,
        easeOutQuart,  easeInOutQuart, easeInQuint,    easeOutQuint,    easeInOutQuint,  easeInSine,     easeOutSine,
        easeInOutSine, easeInExpo,     easeOutExpo,    easeInOutExpo,   easeInCirc,      easeOutCirc,    easeInOutCirc,
        linear,        spring,         easeInBounce,   easeOutBounce,   easeInOutBounce, easeInBack,     easeOutBack,
        easeInOutBack, easeInElastic,  easeOutElastic, easeInOutElastic};
    const auto index = static_cast<size_t>(type);
    return index < std::size(kByType) ? kByType[index] : linear;
}

float EaseUtil::easeInQuad(float start, float len, float value) {
    return len * value * value + start;
}

float EaseUtil::easeOutQuad(float start, float len, float value) {
    return start - len * value * (value - 2);
}

float EaseUtil::easeInOutQuad(float start, float len, float value) {
    const float t = 2 * value;
    if (t < 1) return len / 2 * t * t + start;
    return -len / 2 * ((t - 1) * (t - 3) - 1) + start;
}

float EaseUtil::easeInCubic(float start, float len, float value) {
    return len * Power(value, 3) + start;
}

float EaseUtil::easeOutCubic(float start, float len, float value) {
    return len * (Power(value - 1, 3) + 1) + start;
}

float EaseUtil::easeInOutCubic(float start, float len, float value) {
    const float t = 2 * value;
    if (t < 1) return len / 2 * Power(t, 3) + start;
    return len / 2 * (Power(t - 2, 3) + 2) + start;
}

float EaseUtil::easeInQuart(float start, float len, float value) {
    return len * Power(value, 4) + start;
}

float EaseUtil::easeOutQuart(float start, float len, float value) {
    return start - len * (Power(value - 1, 4) - 1);
}

float EaseUtil::easeInOutQuart(float start, float len, float value) {
    const float t = 2 * value;
    if (t < 1) return len / 2 * Power(t, 4) + start;
    return -len / 2 * (Power(t - 2, 4) - 2) + start;
}

float EaseUtil::easeInQuint(float start, float len, float value) {
    return len * Power(value, 5) + start;
}

float EaseUtil::easeOutQuint(float start, float len, float value) {
    return len * (Power(value - 1, 5) + 1) + start;
}

float EaseUtil::easeInOutQuint(float start, float len, float value) {
    const float t = 2 * value;
    if (t < 1) return len / 2 * Power(t, 5) + start;
    return len / 2 * (Power(t - 2, 5) + 2) + start;
}

float EaseUtil::easeInSine(float start, float len, float value) {
    return len - len * std::cos(value * kQuarterTurn) + start;
}

float EaseUtil::easeOutSine(float start, float len, float value) {
    return len * std::sin(value * kQuarterTurn) + start;
}

float EaseUtil::easeInOutSine(float start, float len, float value) {
    return -len / 2 * (std::cos(kHalfTurn * value) - 1) + start;
}

float EaseUtil::easeInExpo(float start, float len, float value) {
    return len * std::exp2(10 * (value - 1)) + start;
}

float EaseUtil::easeOutExpo(float start, float len, float value) {
    return len * (1 - std::exp2(-10 * value)) + start;
}

float EaseUtil::easeInOutExpo(float start, float len, float value) {
    const float t = 2 * value;
    if (t < 1) return len / 2 * std::exp2(10 * (t - 1)) + start;
    return len / 2 * (2 - std::exp2(-10 * (t - 1))) + start;
}

float EaseUtil::easeInCirc(float start, float len, float value) {
    return -len * (Circle(value) - 1) + start;
}

float EaseUtil::easeOutCirc(float start, float len, float value) {
    return len * Circle(value - 1) + start;
}

float EaseUtil::easeInOutCirc(float start, float len, float value) {
    const float t = 2 * value;
    if (t < 1) return -len / 2 * (Circle(t) - 1) + start;
    return len / 2 * (Circle(t - 2) + 1) + start;
}

float EaseUtil::linear(float start, float len, float value) {
    return start + (start + len - start) * std::clamp(value, 0.0f, 1.0f);
}

float EaseUtil::spring(float start, float len, float value) {
    const float t = std::clamp(value, 0.0f, 1.0f);
    const float swing = std::sin(t * kHalfTurn * (2.5f * t * t * t + 0.2f)) * std::pow(1 - t, 2.2f);
    return start + len * ((t + swing) * (1 + 1.2f * (1 - t)));
}

float EaseUtil::easeInBounce(float start, float len, float value) {
    return len - easeOutBounce(0, len, 1 - value) + start;
}

float EaseUtil::easeOutBounce(float start, float len, float value) {
    return len * Bounce(value) + start;
}

float EaseUtil::easeInOutBounce(float start, float len, float value) {
    const float t = 2 * value;
    if (t < 1) return (len - easeOutBounce(0, len, 1 - t)) / 2 + start;
    return easeOutBounce(0, len, t - 1) / 2 + len / 2 + start;
}

float EaseUtil::easeInBack(float start, float len, float value) {
    return len * value * value * ((kOvershoot + 1) * value - kOvershoot) + start;
}

float EaseUtil::easeOutBack(float start, float len, float value) {
    const float u = value - 1;
    return len * (u * u * ((kOvershoot + 1) * u + kOvershoot) + 1) + start;
}

float EaseUtil::easeInOutBack(float start, float len, float value) {
    constexpr float b = kOvershoot * 1.525f;
    const float t = 2 * value;
    if (t < 1) return len / 2 * (t * t * ((b + 1) * t - b)) + start;
    const float u = t - 2;
    return len / 2 * (u * u * ((b + 1) * u + b) + 2) + start;
}

float EaseUtil::easeInElastic(float start, float len, float value) {
    if (value == 0) return start;
    if (value == 1) return start + len;
    return -(len * std::exp2(10 * (value - 1)) * Wobble(value - 1)) + start;
}

float EaseUtil::easeOutElastic(float start, float len, float value) {
    if (value == 0) return start;
    if (value == 1) return start + len;
    return len * std::exp2(-10 * value) * Wobble(value) + len + start;
}

float EaseUtil::easeInOutElastic(float start, float len, float value) {
    if (value == 0) return start;
    if (value == 1) return start + len;
    const float u = 2 * value - 1;
    if (u < 0) return -len / 2 * std::exp2(10 * u) * Wobble(u) + start;
    return len / 2 * std::exp2(-10 * u) * Wobble(u) + len + start;
}

float EaseUtil::clerp(float start, float len, float value) {
    if (len < -180) return start + (len + 360) * value;
    if (len > 180) return start - (360 - len) * value;
    return start + len * value;
}

float EaseUtil::punch(float amplitude, float value) {
    if (value == 0 || value == 1) return 0;
    return amplitude * std::exp2(-10 * value) * std::sin(value * kFullTurn / kPeriod);
}

}  // namespace Ostrevan::inline Tool
