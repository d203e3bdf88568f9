#pragma once

#include <vector>

namespace Ostrevan::inline Engine {

// An authored function of time: cubic pieces between keys, level before the first key and after the last.
// Content writes a list of [time, value] keys (joined smoothly) or [time, value, inSlope, outSlope] keys, or one of
// the names linear, ease_in, ease_out, ease_in_out and overshoot, which all run from (0, 0) to (1, 1).
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    // 0 without keys.
    float Evaluate(float time) const;
    // Gives one key the slope of its neighbours; a peak or a plateau stays level, so the curve does not overshoot.
    void SmoothKey(int index);

    std::vector<Key> keys;  // In order of time.
};

}  // namespace Ostrevan::inline Engine
