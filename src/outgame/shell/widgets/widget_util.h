#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"

namespace Ostrevan::Outgame {

// A screen may leave out any of its parts, so these bear a missing one.

inline void SetText(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

inline void SetValue(ProgressBar* bar, float value) {
    if (bar) bar->SetValue(value);
}

inline void SetEnabled(Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

using Callback = std::function<void()>;

// Runs a callback that must run only once.
inline void Fire(Callback& pending) {
    if (const Callback callback = std::exchange(pending, nullptr)) callback();
}

// How much of `duration` has passed, from 0 to 1; 0 when there is no duration.
inline float Fraction(float elapsed, float duration) {
    return duration == 0 ? 0 : Clamp01(elapsed / duration);
}

}  // namespace Ostrevan::Outgame
