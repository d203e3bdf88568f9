// What the battle does to the camera: zooms, shakes and the black-out.
#include "battle/setup/records/shared_system_data.h"
#include "battle/view/camera/cam_mngr.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::View {

namespace {

constexpr float kBlackOutTime = 2;

// 1 where there is no such curve.
float CurveFactor(int curveIndex, float ratio) {
    const Setting::SharedSystemData* settings = Setting::SharedSystemData::instance();
    if (!settings || curveIndex < 0 || curveIndex >= std::ssize(settings->curves)) return 1;
    return settings->curves[curveIndex].Evaluate(ratio);
}

}  // namespace

// A negative curve is refused here, though Shake accepts one and runs at a flat factor of 1. A
// duration of 0 or less just stops the running zoom, which also keeps DoZoom from dividing by
// zero.
void CamMngr::Zoom(float duration, float power, int curveIndex) {
    if (curveIndex < 0 || _noMoreZoom || !node()->IsActiveInTree()) return;
    StopZoom();
    if (duration > 0) _camZoomStep = StartStep(DoZoom(duration, power, curveIndex));
}

// The running zoom has to stop as well, or its next frame would write over the default offset.
void CamMngr::ResetZoom() {
    StopZoom();
    _camOffset = kDefaultCamOffset;
    _noMoreZoom = false;
}

Task CamMngr::DoZoom(float duration, float power, int curveIndex) {
    for (float elapsed = 0; elapsed < duration;) {
        _camOffset = power * CurveFactor(curveIndex, elapsed / duration);
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    // The loop ends before it samples ratio 1: with a duration of 1 and frames of 0.4 it takes 0,
    // 0.4 and 0.8. This puts the offset at the curve's end, where the coroutine leaves it.
    _camOffset = power * CurveFactor(curveIndex, 1);
}

void CamMngr::Shake(float duration, float power, int curveIndex) {
    if (!node()->IsActiveInTree()) return;
    StopShake();
    _camShakeOffset = kZero3;
    if (duration > 0) _shake = Shaking{duration, power, curveIndex};
}

void CamMngr::UpdateShake() {
    if (!_shake) return;
    if (_shake->elapsed >= _shake->duration) {
        _camShakeOffset = kZero3;
        return StopShake();
    }
    const auto jitter = [this] { return _shakeRandom.Range(-1.0f, 1.0f); };
    const float ratio = _shake->elapsed / _shake->duration;
    // This is 0 up to ratio 0.75, 0.5 at 0.875 and 1 at the end, so the shake dies away instead of
    // breaking off, even with a flat curve.
    const float fade = Clamp01(ratio * 4 - 3);  // over the last quarter
    const float power = _shake->power * (1 - fade) * CurveFactor(_shake->curveIndex, ratio);
    _camShakeOffset = Vec3{jitter(), jitter(), jitter()} * power;
    _shake->elapsed += Time::DeltaTime();
}

void CamMngr::BlackOut() {
    if (!_colorCurves || !node()->IsActiveInTree()) return;
    // Called again during a fade, this starts a fresh one from the saturation reached so far, so
    // the colour does not jump back.
    _blackOut = Fading{.start = _colorCurves->saturation};
}

// Fades the colour out over a few seconds, from the frame after the one that started it.
void CamMngr::UpdateBlackOut() {
    if (!_blackOut) return;
    if (!_colorCurves) return _blackOut.reset();
    Fading& fading = *_blackOut;
    if (!std::exchange(fading.started, false)) fading.elapsed += Time::DeltaTime();
    if (fading.elapsed < kBlackOutTime) {
        _colorCurves->saturation = Lerp(fading.start, 0.0f, fading.elapsed / kBlackOutTime);
        return;
    }
    _colorCurves->saturation = 0;
    _blackOut.reset();
}

// The fade has to be dropped too, or the next UpdateBlackOut would overwrite the restored
// saturation.
void CamMngr::ClearBlackOut() {
    _blackOut.reset();
    if (_colorCurves) _colorCurves->saturation = _saturation;
}

}  // namespace Ostrevan::Ingame::View
