/*
 * Animates a number label and a progress bar towards a new value, one step per frame. Both
 * components keep the target in _value apart from the displayed figure in _calValue, so a new
 * target can stop the running coroutine and continue from what is on screen. When the component or
 * its display is inactive, the target is drawn at once.
 */
#include "outgame/shell/widgets/change_digit.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

Label* ChangeDigit::GetLabel() {
    if (!label) label = node()->GetComponent<Label>();
    return label;
}

void ChangeDigit::CountTo(int value) {
    // The _init flag lets a first value of 0 through, although _value already is 0. A repeated
    // target leaves a running count alone and just redraws, as the max or time text may have
    // changed.
    if (_init && value == _value) {
        if (withMaxAndTime) SetCalValue(_calValue);
        return;
    }
    if (!GetLabel() || !label->node()->IsActiveInTree() || !node()->IsActiveInTree()) return SetValue(value);
    _init = true;
    _value = value;
    _change.Stop();
    _change = StartStep(Change(_calValue, value));
}

void ChangeDigit::SetValue(int value) {
    _init = true;
    _value = value;
    _change.Stop();
    SetCalValue(value);
    TweenOnOff(false);
}

void ChangeDigit::SetCalValue(double value) {
    _calValue = ToInt(value);
    const std::string number = FormatNumber(_calValue, textFormat);
    if (!withMaxAndTime) return SetText(GetLabel(), number);

    const bool hasMax = _max > 0;
    SetText(GetLabel(), hasMax ? number + '/' + FormatNumber(_max, textFormat.empty() ? "N0" : textFormat) : "");
    // A value of 30 with a max of 100 fills 0.3 of the bar. A max of 0 or less skips the division
    // and empties the bar and both texts.
    Outgame::SetValue(bar, hasMax ? static_cast<float>(_calValue) / _max : 0);
    SetText(timeLabel, hasMax ? _timeText : "");
}

void ChangeDigit::TweenOnOff(bool onOff) {
    for (auto tween = _tweens.rbegin(); tween != _tweens.rend(); ++tween) {
        if (!*tween) continue;
        if (onOff) {
            (*tween)->Restart();
        } else {
            (*tween)->Sample(0);
            (*tween)->SetEnabled(false);
        }
    }
}

void ChangeDigit::OnDisable() {
    // Finishes an interrupted count at its target. A label that was given no value keeps its text
    // instead of turning to 0.
    if (_init) SetValue(_value);
}

// In doubles, since a float cannot hold every balance.
Task ChangeDigit::Change(int from, int to) {
    TweenOnOff(true);
    for (float elapsed = 0; elapsed <= duration; elapsed += Time::DeltaTime()) {
        SetCalValue(LerpUnclamped<double>(from, to, Fraction(elapsed, duration)));
        co_await NextFrame();
    }
    // The loop ends once elapsed passes duration, so its last step may fall short of the target;
    // this draws the exact value and resets the tweens.
    SetValue(to);
}

void ChangeBar::SetValue(float value) {
    if (std::exchange(_hasValue, true) && value == _value) return;
    _value = Clamp01(value);
    FillFrom(_calValue);
}

void ChangeBar::FillFrom(float from) {
    if (!bar) bar = node()->GetComponent<ProgressBar>();
    _change.Stop();
    if (!bar || !bar->node()->IsActiveInTree() || !node()->IsActiveInTree()) return Draw(_value);
    _change = StartStep(Change(from, _value));
}

void ChangeBar::Draw(float value) {
    // The drawn level is remembered as the start of the next fill, even if this one is
    // interrupted.
    Outgame::SetValue(bar, _calValue = value);
}

Task ChangeBar::Change(float from, float to) {
    for (float elapsed = 0; elapsed <= duration; elapsed += Time::DeltaTime()) {
        Draw(LerpUnclamped(from, to, Fraction(elapsed, duration)));
        co_await NextFrame();
    }
    Draw(to);
}

}  // namespace Ostrevan::Outgame
