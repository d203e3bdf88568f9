/*
 * Walks through a tutorial's markers, showing the current step's caption and handing its marker to
 * the owner as the touch area. ShowStep makes every move and reports the end once no marker is
 * left. A marker with an anchor component is first laid over its list cell, which delays the
 * hand-over by two frames.
 */
#include "outgame/progression/tutorial/tutorial_sequence_v2.h"

#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/screens/screen_util.h"

namespace Ostrevan::Outgame {

void TutorialWidgetAnchorV2::Set() {
    if (!gridList) return;
    moveToCenter ? gridList->MoveToCenter(itemIndex) : gridList->MoveTo(itemIndex);
    SetAnchor(gridList->GetItem(itemIndex));
}

void TutorialWidgetAnchorV2::SetAnchor(Node* tr) {
    if (widget && tr) widget->SetAnchor(tr, left, bottom, right, top);
}

void TutorialSequenceV2::OnCreate() {
    for (Widget* marker : _uis) SetActive(marker, false);
}

void TutorialSequenceV2::Set(std::function<void(Widget*)> setArea, Callback end) {
    _setArea = std::move(setArea);
    _end = std::move(end);
}

void TutorialSequenceV2::Show() {
    node()->SetActive(true);
    ShowStep(_step);
}

bool TutorialSequenceV2::ShowStep(int step) {
    // Empty slots are skipped: with markers A, none, C, asking for step 1 lands on step 2. The
    // result is stored, so a later Show resumes there.
    _step = step;
    while (_step < std::ssize(_uis) && !_uis[_step]) ++_step;
    ShowOnly(_captions, _step);
    if (_step >= std::ssize(_uis)) {
        // Runs before false is returned, so what the caller does on false comes after the end was
        // reported.
        Call(_end);
        return false;
    }
    if (auto* anchor = _uis[_step]->node()->GetComponent<TutorialWidgetAnchorV2>()) {
        StartStep(DelayedSet(anchor, _step));
    } else {
        Call(_setArea, _uis[_step].get());
    }
    return true;
}

// The touch that led here opens the list, which is filled and laid out in the next two frames.
Task TutorialSequenceV2::DelayedSet(Handle<TutorialWidgetAnchorV2> anchor, int step) {
    co_await NextFrame();
    co_await NextFrame();
    // The anchor may have been destroyed during the two frames, hence the handle and this test.
    if (anchor) anchor->Set();
    Call(_setArea, _uis[step].get());
}

}  // namespace Ostrevan::Outgame
