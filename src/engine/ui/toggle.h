#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/touch_receiver.h"

namespace Ostrevan::inline Engine {

// A control that is on or off. Its change list is called once when it starts, and then at every change.
class Toggle : public TouchReceiver {
public:
    bool value() const { return _value; }
    // Without `notify` no list is called, neither this toggle's nor that of one it switches off.
    void SetValue(bool on, bool notify = true);

    void OnClick() override;
    bool BlocksTouches() const override { return true; }

    // Of the toggles in one panel that share a group other than 0, at most one is on, and a click never turns it off.
    int group = 0;
    std::vector<Handle<Node>> whenOn, whenOff;
    Event onChange;
    OSV_FIELDS(StoredAs("value", _value), group, whenOn, whenOff, onChange)

protected:
    void OnCreate() override { Show(); }
    void OnStart() override;

private:
    void SwitchOffOthers(bool notify);
    void Show();

    bool _value = false;
    bool _hasStarted = false;
};

}  // namespace Ostrevan::inline Engine
