/*
 * Two bars show time passing, each between a start and an end read from Time::Now(). A TimerBar
 * needs ShowTimer before its first Follow2dPos, because its end starts at zero and a bar past its
 * end destroys itself. LeaderTimerBar only hides, so it can be set again.
 */
#include "battle/ui/hud/timer_bar.h"

#include <fmt/format.h>

#include "battle/ui/hud/hud_util.h"

namespace Ostrevan::Ingame::UI {

void TimerBar::OnInit() {
    _count = _maxCount = 0;
    UI::SetEnabled(label, false);
}

void TimerBar::ShowTimer(float time) {
    _startTime = Time::Now();
    _endTime = _startTime + time;
    node()->SetActive(true);
}

void TimerBar::SetCount(int count, int maxCount) {
    _count = count;
    _maxCount = maxCount;
    SetText(label, fmt::format("{}/{}", count, maxCount));
    UI::SetEnabled(label, true);
}

void TimerBar::Follow2dPos(Vec3 pos, bool inFront) {
    if (Time::Now() >= _endTime) return Destroy();
    node()->SetPosition(pos + offset);
    if (!bar) return;
    const float ratio = InverseLerp(_startTime, _endTime, Time::Now());
    bar->SetValue(invert ? 1 - ratio : ratio);
    UI::SetEnabled(bar->foreground, inFront);
    UI::SetEnabled(bar->background, inFront);
}

void LeaderTimerBar::Set(View::Anchor3dTo2d* anchor, float duration) {
    // With an end of 14 at time 10, a duration of 3 is dropped, while 4 or more takes over.
    if (!anchor || (_anchor && Time::Now() + duration < _endTime)) return;
    _startTime = Time::Now();
    _endTime = _startTime + duration;
    _anchor = anchor;
    node()->SetActive(true);
}

void LeaderTimerBar::Clear() {
    _anchor = nullptr;
    node()->SetActive(false);
}

void LeaderTimerBar::OnLateUpdate() {
    if (!_anchor || Time::Now() >= _endTime) return Clear();
    node()->SetPosition(_anchor->Get2dPos());
    // The ends are swapped so that the bar empties: from 10 to 14, time 11 gives 0.75.
    SetValue(bar, InverseLerp(_endTime, _startTime, Time::Now()));
}

}  // namespace Ostrevan::Ingame::UI
