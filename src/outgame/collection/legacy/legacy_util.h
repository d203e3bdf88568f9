#pragma once

#include <vector>

#include "core/sound_control.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "outgame/shell/widgets/popup.h"

namespace Ostrevan::Outgame {

// What the older cells and panels share.

// Shows or hides what a button draws. A target on the button's own node is switched alone, so that the cell stays.
inline void ShowTarget(Button* button, bool on) {
    Widget* target = button ? button->target() : nullptr;
    if (!target) return;
    if (target->node() == button->node()) return target->SetEnabled(on);
    target->node()->SetActive(on);
}

inline void ShowRocking(Tween* tween, bool on) {
    if (!tween) return;
    if (on) {
        tween->ResetToBeginning();
        tween->PlayForward();
    } else if (tween->IsEnabled()) {
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
}

// The selection slots of a choosing panel: the first `used` slots that have a button call `onClick` with themselves,
// the further ones are put away.
template <class Cell, class OnClick>
void BindSelectionSlots(const std::vector<Handle<Cell>>& slots, int used, const Component* owner, OnClick onClick) {
    for (int index = 0; index < std::ssize(slots); ++index) {
        Cell* slot = slots[index];
        if (!slot || !slot->button) continue;
        if (index >= used) {
            slot->button->node()->SetActive(false);
            continue;
        }
        slot->button->onClick.Add(owner, [onClick, handle = Handle(slot)] {
            if (handle) onClick(handle);
        });
    }
}

// The older pop-ups open through their popup when the template gives one, else by switching their own node.
inline void ShowThrough(Popup* popup, Node* own) {
    if (popup) return popup->Show();
    own->SetActive(true);
}

// A popup that is already closed is left alone, so that its closing animation does not run again.
inline void HideThrough(Popup* popup, Node* own) {
    if (!popup) return own->SetActive(false);
    if (popup->node()->IsActive()) popup->Hide();
}

// A clip of the panel's own, played as an interface sound: the listener mutes it with the others.
inline void PlayUiSound(SoundControl* sound) {
    if (sound) sound->Play();
}

}  // namespace Ostrevan::Outgame
