#pragma once

#include <vector>

#include "engine/ui/sprite_animation.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Ingame::UI {

// A call-out: whenever its node is shown it plays the tweens and sprite animations of its tree from their beginning.
// It can hide itself after a time, and hold the battle still while it is up.
class EventTween : public Component {
public:
    // Restarts one that is up.
    void ShowEvent();
    void StopEvent(bool withoutEvent);
    // Stops it for good.
    void Disable();
    // Shows it with every tween at its end.
    void Finish();

    void EventCall();
    void ResetTween();
    void Pause();
    void Resume();

    bool ignoreChild = false;
    float duration = 0;  // In game time; at 0 it stays.
    bool pause = false;
    bool allReset = false;  // Restarts looping tweens too.
    std::vector<Handle<Tween>> ignoreTweens;
    Event onEnable, onDisable;
    OSV_FIELDS(ignoreChild, duration, pause, allReset, ignoreTweens, onEnable, onDisable)
    OSV_METHODS(ShowEvent, StopEvent, Disable, Finish, ResetTween)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Resets(const Tween* tween) const;
    Task HideAfter(float seconds);

    bool _enable = true;
    bool _offWithoutEvent = false;
    StepHandle _show;
    std::vector<Handle<Tween>> _tweens;
    std::vector<Handle<SpriteAnimation>> _spriteAnis;
};

// Shows one of several call-outs.
class EventTweenSelector : public Component {
public:
    void Select(int index) { _selected = index; }
    void ShowEvent();

    std::vector<Handle<EventTween>> _eventTweens;
    int _selected = 0;
    OSV_FIELDS(Optional(_eventTweens), _selected)
    OSV_METHODS(Select, ShowEvent)
};

// Shows its node and plays that node's tweens again.
class TweenOn : public Component {
public:
    void TurnOn();
    OSV_METHODS(TurnOn)

private:
    void OnCreate() override;

    std::vector<Handle<Tween>> _tweens;
};

}  // namespace Ostrevan::Ingame::UI
