/*
 * Drives the inner copy of a ground mark by scaling its node, either from ratios given by the
 * caller or from a step that runs on scene time.
 */
#include "battle/view/alerts/alert_abstract.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::View {

void AlertAbstract::ShowRatio(float ratio) {
    if (!GetTimeAlert()) return;
    // A ratio from outside takes over; otherwise the running step would overwrite it in the next
    // frame.
    _show.Stop();
    ApplyRatio(ratio);
}

void AlertAbstract::MakeTimeAlert(float degreeOrWidth, float radiusOrLength, float duration) {
    AlertAbstract* timeAlert = GetTimeAlert();
    if (!timeAlert) return;
    // Duration 0 keeps the inner copy from starting a progress of its own.
    timeAlert->MakeAlert(degreeOrWidth, radiusOrLength, 0);
    _show.Stop();
    if (duration > 0) _show = StartStep(Show(duration));
}

Task AlertAbstract::Show(float duration) {
    const float start = Time::SinceSceneLoad();
    // With a duration of 2, half a second gives 0.25, or a size of 0.75 with scaleDown.
    for (float ratio = 0; ratio < 1; ratio = InverseLerp(start, start + duration, Time::SinceSceneLoad())) {
        ApplyRatio(ratio);
        co_await NextFrame();
    }
    // The loop ends without applying a ratio of 1, so the final scale is set here.
    if (AlertAbstract* timeAlert = GetTimeAlert()) timeAlert->node()->SetLocalScale(kOne3);
}

void AlertAbstract::ApplyRatio(float ratio) {
    AlertAbstract* timeAlert = GetTimeAlert();
    if (timeAlert) timeAlert->node()->SetLocalScale(GetTimeAlertScale(scaleDown ? 1 - ratio : ratio));
}

}  // namespace Ostrevan::Ingame::View
