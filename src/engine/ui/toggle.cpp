/*
 * Keeps a toggle, the nodes it shows and the other toggles of its group in step. SetValue() is the
 * one way to change the value while running, and it returns early when nothing changes.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/panel.h"

namespace Ostrevan::inline Engine {

void Toggle::SetValue(bool on, bool notify) {
    if (on == _value) return;
    _value = on;
    if (on) SwitchOffOthers(notify);
    Show();
    // Changes before the start stay silent, because OnStart() calls the list once with the value
    // reached by then.
    if (notify && _hasStarted) onChange.Invoke();
}

void Toggle::OnClick() {
    SetValue(!_value || group != 0);
}

void Toggle::OnStart() {
    _hasStarted = true;
    if (_value) SwitchOffOthers(true);
    onChange.Invoke();
}

void Toggle::SwitchOffOthers(bool notify) {
    if (group == 0) return;
    const Panel* panel = node()->GetComponentInParent<Panel>();
    const Node* scope = panel ? panel->node() : node()->Root();
    for (Toggle* other : scope->GetComponentsInChildren<Toggle>(true)) {
        // A toggle inside a nested panel belongs to that panel's group, even with the same number.
        if (other == this || other->group != group || other->node()->GetComponentInParent<Panel>() != panel) continue;
        other->SetValue(false, notify);
    }
}

void Toggle::Show() {
    for (Node* shown : whenOn) SetActive(shown, _value);
    for (Node* shown : whenOff) SetActive(shown, !_value);
}

}  // namespace Ostrevan::inline Engine
