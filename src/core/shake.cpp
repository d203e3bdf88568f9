/*
 * Runs one shake at a time as a step that places the node at its rest position plus a fresh random
 * offset each frame, and puts it back at the end.
 */
#include "core/shake.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Ostrevan::inline Tool {

void Shake::StartShake(float duration, float power, const Curve* curve) {
    if (!_canShake) return;
    StopShake();
    if (!_initPos) _initPos = node()->Position();
    // The curve is copied because the step runs on after this call has returned. A duration of 0
    // or less just ends the running shake.
    if (duration > 0) _shaking = StartStep(Shaking(duration, power, curve ? std::optional(*curve) : std::nullopt));
}

void Shake::DisableShake() {
    if (!_canShake) return;
    _canShake = false;
    StopShake();
}

Task Shake::Shaking(float duration, float power, std::optional<Curve> curve) {
    for (float elapsed = 0; elapsed < duration;) {
        const float progress = elapsed / duration;
        // Stays 0 up to progress 0.75, then climbs to 1: at 0.875 it is 0.5, which halves the
        // reach.
        const float fade = Clamp01(4 * progress - 3);
        const float reach = power * (1 - fade) * (curve ? curve->Evaluate(progress) : 1);
        const Vec3 offset{_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)};
        // Starts from the rest position, not the current one, so offsets never add up to a drift.
        node()->SetPosition(*_initPos + offset * reach);
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    RestorePos();
}

void Shake::StopShake() {
    _shaking.Stop();
    RestorePos();
}

void Shake::RestorePos() {
    if (_initPos) node()->SetPosition(*_initPos);
}

}  // namespace Ostrevan::inline Tool
