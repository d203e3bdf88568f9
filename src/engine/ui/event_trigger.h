#pragma once

#include "engine/scene/event.h"
#include "engine/ui/touch_receiver.h"

namespace Ostrevan::inline Engine {

// Turns what fingers do to its node into event lists.
class EventTrigger : public TouchReceiver {
public:
    // The trigger one of whose lists is being called.
    static EventTrigger* current() { return _current; }

    void OnPress(bool pressed) override { Fire(pressed ? onPress : onRelease); }
    void OnClick() override { Fire(onClick); }
    void OnDragStart() override { Fire(onDragStart); }
    void OnDrag(Vec2) override { Fire(onDrag); }
    void OnDragEnd() override { Fire(onDragEnd); }
    void OnTooltip(bool show) override { Fire(show ? onTooltipShow : onTooltipHide); }

    Event onPress, onRelease, onClick, onDragStart, onDrag, onDragEnd, onTooltipShow, onTooltipHide;
    OSV_FIELDS(onPress, onRelease, onClick, onDragStart, onDrag, onDragEnd, onTooltipShow, onTooltipHide)

private:
    void Fire(Event& event) {
        EventTrigger* outer = std::exchange(_current, this);
        event.Invoke();
        _current = outer;
    }

    static inline EventTrigger* _current = nullptr;
};

// Shows or hides a node when its own is clicked.
class ButtonActivate : public TouchReceiver {
public:
    void OnClick() override { SetActive(target, state); }

    Handle<Node> target;
    bool state = true;
    OSV_FIELDS(target, state)
};

}  // namespace Ostrevan::inline Engine
