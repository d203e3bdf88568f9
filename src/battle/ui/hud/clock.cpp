#include "battle/ui/hud/clock.h"

#include <fmt/format.h>

#include "battle/ui/hud/hud_util.h"
#include "engine/scene/time.h"

namespace Ostrevan::Ingame::UI {

namespace {

constexpr int kMinute = 60;

void Stop(Tween* tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->SetEnabled(false);
}

}  // namespace

void Clock::SetRestTime(float restTime, bool timeAdded) {
    // The rise is taken from the time set just before, not from the time last shown: steps counted in the same frame,
    // and a reserve paid out at speed, would otherwise be taken off what was added.
    if (timeAdded) _addedRise += restTime - _restTime;
    _restTime = restTime;
    _timeAdded |= timeAdded;
    _timeDirty = true;
}

void Clock::UpdateView() {
    if (_addedSign && _addedSign->IsActive() && Time::SinceSceneLoad() >= _addedUntil) HideAdded();
    if (!std::exchange(_timeDirty, false)) return;
    const bool added = std::exchange(_timeAdded, false);
    _restTime = std::max(_restTime, 0.f);
    if (added && _face) _face->SetAlpha(_restTime > 0 ? 1 : 0);
    ShowAdded(added);
    ShowRestTime(_restTime, added, added);
}

void Clock::ResetClock() {
    ResetColor();
    StopBlink();
    _scaleUpDownMin = -1;
    _started = false;
    HideAdded();
}

// The clock jumps up when time is added; the sign says by how much, so that the jump reads as a gift and not a fault.
void Clock::ShowAdded(bool added) {
    constexpr float kLeastShown = 1;  // seconds: less is the rounding of a step, not time added
    const float rise = std::exchange(_addedRise, 0.f);
    if (!added) return;
    if (!std::exchange(_started, true) || rise < kLeastShown || !_addedSign) return;
    const int whole = ToInt(rise + 0.5f);
    if (_addedLabel) _addedLabel->SetText(fmt::format("+{:02}:{:02}", whole / kMinute, whole % kMinute));
    // Off first, so that its tweens play again from their start.
    _addedSign->SetActive(false);
    _addedSign->SetActive(true);
    _addedUntil = Time::SinceSceneLoad() + _addedSeconds;
}

void Clock::HideAdded() {
    SetActive(_addedSign.get(), false);
}

Color Clock::GetInitColor() {
    if (!_initColor) {
        _initColor = _label         ? _label->color()
                     : _decoSprite  ? _decoSprite->color()
                     : _ratioSprite ? _ratioSprite->color()
                                    : Color();
    }
    return *_initColor;
}

void Clock::ResetColor() {
    Stop(_colorChangeFx);
    ChangeColor(GetInitColor());
    _nextColorPhase = lastPhase();
}

void Clock::StopBlink() {
    Stop(_blinkFx);
}

void Clock::ChangeColor(const Color& color) {
    for (Widget* widget : std::initializer_list<Widget*>{_label, _decoSprite, _ratioSprite}) {
        if (widget) widget->SetColor(color);
    }
}

void Clock::ScaleUpDownFx() {
    Restart(_colorChangeFx);
}

void Clock::ShowTimeText(float sec, bool forceScaleUpDown) {
    if (!_label) return;
    const int whole = std::max(ToInt(sec), 0);
    const int minutes = whole / kMinute;
    const int seconds = whole % kMinute;
    _label->SetText(fmt::format("{:02}:{:02}", minutes, seconds));

    const float untilPulse = sec - static_cast<float>(_scaleUpDownMin * kMinute);
    if (!forceScaleUpDown && untilPulse > 0 && untilPulse <= kMinute) return;
    if (whole > 0) ScaleUpDownFx();
    _scaleUpDownMin = seconds == 0 ? minutes - 1 : minutes;
}

void Clock::ShowRestTime(float restTime, bool forceScaleUpDown, bool resetColor) {
    ShowTimeText(restTime, forceScaleUpDown);
    bool changed = resetColor && std::exchange(_nextColorPhase, lastPhase()) != lastPhase();
    Color color = GetInitColor();
    for (; _nextColorPhase >= 0 && restTime <= _colors[_nextColorPhase].time; --_nextColorPhase) {
        color = _colors[_nextColorPhase].color;
        changed = true;
    }
    if (changed) ChangeColor(color);
}

void ClockWave::ShowClock(float restTime, bool isDoubleWave) {
    SetRestTime(restTime, true);
    if (_visible && _isDoubleWave == isDoubleWave) return;
    _visible = _waveDirty = true;
    _isDoubleWave = isDoubleWave;
}

void ClockWave::HideClock() {
    _waveDirty |= std::exchange(_visible, false);
}

void ClockWave::SetRestTime(float restTime, bool started) {
    if (_clock) _clock->SetRestTime(restTime, started);
}

void ClockWave::UpdateView() {
    if (_clock) _clock->UpdateView();
    if (!std::exchange(_waveDirty, false)) return;
    node()->SetActive(_visible);
    SetActive(_doubleFx, _isDoubleWave);
}

void ClockWave::ResetClock() {
    node()->SetActive(false);
    if (_clock) _clock->ResetClock();
    SetActive(_doubleFx, false);
    _visible = _isDoubleWave = _waveDirty = false;
}

}  // namespace Ostrevan::Ingame::UI
