/*
 * Evaluates a curve as cubic pieces between keys, which must be in order of time, and derives
 * smooth slopes for them.
 */
#include "engine/math/curve.h"

namespace Ostrevan::inline Engine {
namespace {

float Slope(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    // Both keys get the slope of the line between them, which makes the piece straight.
    curve.SmoothKey(0);
    curve.SmoothKey(1);
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that a NaN time also gives the first value.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The last key is later than `time`, so the scan ends inside the list and `span` is above
    // zero, even among keys of equal time.
    size_t next = 1;
    while (keys[next].time <= time) ++next;
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float rest = 1 - t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * rest * (a.outSlope * rest - b.inSlope * t);
}

void Curve::SmoothKey(int index) {
    const int last = static_cast<int>(keys.size()) - 1;
    if (last < 1) return;
    const float before = index > 0 ? Slope(keys[index - 1], keys[index]) : Slope(keys[0], keys[1]);
    const float after = index < last ? Slope(keys[index], keys[index + 1]) : before;
    // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. At a peak or a flat
    // side the slope is 0, which also avoids dividing by zero.
    keys[index].inSlope = keys[index].outSlope = before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace Ostrevan::inline Engine
