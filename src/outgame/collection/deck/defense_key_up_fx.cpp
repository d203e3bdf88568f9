/*
 * Plays a short "+n" animation by moving, scaling and fading one widget. OnCreate stores the
 * authored pose and hides the widget, Show rewinds it and starts the clock, and OnLateUpdate
 * samples three shared curves until the duration is over. Each frame is worked out from the stored
 * pose and not from the last frame, so offsets do not add up.
 */
#include "outgame/collection/deck/defense_key_up_fx.h"

#include "battle/setup/records/shared_system_data.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void DefenseKeyUpFx::OnCreate() {
    if (!_widgetRoot) return;
    _initLocalPos = _widgetRoot->node()->LocalPosition();
    _initLocalScale = _widgetRoot->node()->LocalScale();
    _widgetRoot->node()->SetActive(false);
}

void DefenseKeyUpFx::Show(int keyUp) {
    if (!_widgetRoot) return;
    _startTime = Time::SinceSceneLoad();
    SetText(_keyCountLabel, "+" + std::to_string(keyUp));
    Node* root = _widgetRoot->node();
    root->SetLocalPosition(_initLocalPos);
    root->SetLocalScale(_initLocalScale);
    root->SetActive(true);
    _onMove = true;
}

void DefenseKeyUpFx::OnLateUpdate() {
    if (!_onMove) return;
    // A duration of zero or less ends the effect at the first update. At 2 seconds, half a second
    // in gives a ratio of 0.25.
    const float ratio = Clamp01(_duration > 0 ? (Time::SinceSceneLoad() - _startTime) / _duration : 1);
    Node* root = _widgetRoot ? _widgetRoot->node() : nullptr;
    if (ratio >= 1 || !root) {
        _onMove = false;
        if (root) root->SetActive(false);
        return;
    }
    const float size = GetCurveVal(sizeCurveIndex, ratio);
    root->SetLocalScale(
        {_initLocalScale.x + _sizePower.x * size, _initLocalScale.y + _sizePower.y * size, _initLocalScale.z});
    _widgetRoot->SetAlpha(Clamp01(GetCurveVal(alphaCurveIndex, ratio)));
    const float move = GetCurveVal(moveCurveIndex, ratio);
    root->SetLocalPosition(
        {_initLocalPos.x + _movePower.x * move, _initLocalPos.y + _movePower.y * move, _initLocalPos.z});
}

// A negative index, one past the end or missing shared data gives 0: position and scale stay as
// authored, but the alpha becomes 0.
float DefenseKeyUpFx::GetCurveVal(int curveIndex, float ratio) {
    const Ingame::Setting::SharedSystemData* shared =
        curveIndex < 0 ? nullptr : Ingame::Setting::SharedSystemData::instance();
    if (!shared || curveIndex >= std::ssize(shared->curves)) return 0;
    return shared->curves[curveIndex].Evaluate(ratio);
}

}  // namespace Ostrevan::Outgame
