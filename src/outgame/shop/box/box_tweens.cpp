/*
 * Puts a group of tweens to their start or end states and plays them together. The group calls
 * rest on Reset, which first turns a tween to the wanted direction and then rewinds it, so the
 * direction decides which end it rests at. PlayAllReverse alone does without the rewind.
 */
#include "outgame/shop/box/box_tweens.h"

#include "engine/scene/node.h"

namespace Ostrevan::Outgame {

BoxTweensCtrl::BoxTweensCtrl(const Node* node) : _hasArray(node != nullptr) {
    if (node) std::ranges::copy(node->GetComponentsInChildren<Tween>(false), std::back_inserter(_tweens));
}

// A tween at factor 0 cannot turn to face backwards, so it is first taken to its end.
void BoxTweensCtrl::Reset(Tween* tween, Tween::Direction toggleIfDir, bool playForward) {
    if (!tween) return;
    if (tween->direction() == toggleIfDir) {
        tween->Toggle();
        if (tween->direction() == toggleIfDir) {
            tween->SetTweenFactor(1);
            tween->Toggle();
        }
    }
    // The rewind goes by direction: a tween facing forward lands on factor 0, one facing in
    // reverse on factor 1.
    tween->ResetToBeginning();
    if (playForward) {
        tween->PlayForward();
    } else {
        tween->SetEnabled(false);
    }
}

void BoxTweensCtrl::ResetToStart(bool skipFirstTween, int& firstValidTweenIndex, bool playForward) {
    firstValidTweenIndex = -1;
    if (!_hasArray) return;
    // Walking backwards leaves the lowest valid index in the result and applies the first tween
    // last, so its start state stands where several tweens drive one property. For an empty entry
    // followed by two tweens the result is 1.
    for (int index = Count() - 1; index >= 0; --index) {
        Tween* tween = At(index);
        if (!tween) continue;
        ResetToStart(tween, playForward);
        firstValidTweenIndex = index;
    }
    if (skipFirstTween && firstValidTweenIndex >= 0) ResetToEnd(At(firstValidTweenIndex));
}

void BoxTweensCtrl::ResetToEnd(bool skipFinalTween, int& finalValidTweenIndex) {
    finalValidTweenIndex = -1;
    if (!_hasArray) return;
    // Walking forwards makes the last tween's end state the one that stands.
    for (int index = 0; index < Count(); ++index) {
        Tween* tween = At(index);
        if (!tween) continue;
        ResetToEnd(tween);
        finalValidTweenIndex = index;
    }
    if (skipFinalTween && finalValidTweenIndex >= 0) ResetToStart(At(finalValidTweenIndex), false);
}

void BoxTweensCtrl::ResetToStart() {
    int first = -1;
    ResetToStart(false, first, false);
}

void BoxTweensCtrl::ResetToEnd() {
    int last = -1;
    ResetToEnd(false, last);
}

void BoxTweensCtrl::PlayAllForward() {
    int first = -1;
    ResetToStart(false, first, true);
}

void BoxTweensCtrl::PlayAllReverse() {
    for (int index = Count() - 1; index >= 0; --index) {
        Tween* tween = At(index);
        if (tween && tween->style == Tween::Style::Once) tween->PlayReverse();
    }
}

}  // namespace Ostrevan::Outgame
