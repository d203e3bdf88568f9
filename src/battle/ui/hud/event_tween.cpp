/*
 * Plays call-outs by switching their nodes on and off. Showing a hidden node leads through
 * OnEnable to EventCall, which restarts the tweens and the hiding timer; a node already on goes to
 * EventCall directly, without onEnable. Hiding leads to OnDisable, which rewinds the tweens and
 * lifts the pause.
 */
#include "battle/ui/hud/event_tween.h"

#include <algorithm>

#include "battle/ui/hud/battle_hold.h"
#include "battle/ui/hud/hud_util.h"

namespace Ostrevan::Ingame::UI {

void EventTween::OnCreate() {
    _tweens = ignoreChild ? OwnTweens(node()) : TweensInTree(node());
    const auto anis =
        ignoreChild ? node()->GetComponents<SpriteAnimation>() : node()->GetComponentsInChildren<SpriteAnimation>(true);
    _spriteAnis.assign(anis.begin(), anis.end());
}

void EventTween::OnEnable() {
    _offWithoutEvent = false;
    onEnable.Invoke();
    EventCall();
    // Checked after the event, whose handlers may hide the node: a pause begun once OnDisable has
    // run would have nothing to lift it.
    if (pause && IsRunning()) Pause();
}

void EventTween::OnDisable() {
    if (!_offWithoutEvent) onDisable.Invoke();
    for (Tween* tween : _tweens) {
        if (Resets(tween)) tween->ResetToBeginning();
    }
    if (pause) Resume();
}

bool EventTween::Resets(const Tween* tween) const {
    if (!tween || !(allReset || tween->style == Tween::Style::Once)) return false;
    return std::ranges::none_of(ignoreTweens, [&](const Tween* ignored) { return ignored == tween; });
}

void EventTween::EventCall() {
    // The old timer goes first, so a restart gets its whole duration: with 2 seconds, one shown
    // again at 1.5 hides at 3.5.
    _show.Stop();
    if (duration > 0 && !node()->IsActiveInTree()) return node()->SetActive(false);
    ResetTween();
    if (duration > 0) _show = StartStep(HideAfter(duration));
}

Task EventTween::HideAfter(float seconds) {
    co_await Seconds(seconds);
    node()->SetActive(false);
}

void EventTween::ResetTween() {
    for (Tween* tween : _tweens) {
        if (Resets(tween)) tween->Restart();
    }
    for (SpriteAnimation* ani : _spriteAnis) {
        if (ani) ani->ResetToBeginning();
    }
}

void EventTween::ShowEvent() {
    if (!_enable) return;
    if (node()->IsActive()) return EventCall();
    node()->SetActive(true);
}

void EventTween::StopEvent(bool withoutEvent) {
    _show.Stop();
    // Set before the node goes off, as OnDisable reads it; the next OnEnable clears it.
    _offWithoutEvent = withoutEvent;
    node()->SetActive(false);
}

void EventTween::Disable() {
    _enable = false;
    StopEvent(false);
}

void EventTween::Finish() {
    if (!_enable) return;
    // The node comes on first, since OnEnable restarts the tweens and would undo the end values.
    node()->SetActive(true);
    // Run backwards, so the first tween has the last word where several drive one value.
    for (auto tween = _tweens.rbegin(); tween != _tweens.rend(); ++tween) {
        if (!*tween) continue;
        (*tween)->SetTweenFactor(1);
        (*tween)->Sample(1);
    }
}

void EventTween::Pause() {
    if (IBattleHold* hold = IBattleHold::instance()) hold->Pause(node());
}

void EventTween::Resume() {
    if (IBattleHold* hold = IBattleHold::instance()) hold->Resume(node());
}

void EventTweenSelector::ShowEvent() {
    for (int index = static_cast<int>(_eventTweens.size()) - 1; index >= 0; --index) {
        EventTween* callOut = _eventTweens[index];
        if (!callOut) continue;
        // An index that fits none stops them all, without their onDisable.
        if (index == _selected) {
            callOut->ShowEvent();
        } else {
            callOut->StopEvent(true);
        }
    }
}

void TweenOn::OnCreate() {
    _tweens = OwnTweens(node());
}

void TweenOn::TurnOn() {
    node()->SetActive(true);
    RestartAll(_tweens);
}

}  // namespace Ostrevan::Ingame::UI
