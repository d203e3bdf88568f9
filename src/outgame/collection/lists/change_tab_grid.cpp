/*
 * Starts a scale tween on each active child of an arranged grid, one delay apart, or on the node
 * itself when it has no Arranger. StartScale disables a target's ButtonScale, and the end of the
 * tween enables it again through a handle, so a ButtonScale destroyed meanwhile is skipped.
 */
#include "outgame/collection/lists/change_tab_grid.h"

#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Outgame {

void ChangeTabGrid::Show(float delayTime) {
    if (!node()->GetComponent<Arranger>()) return StartScale(node(), delayTime);

    int shown = 0;
    for (Node* child : node()->Children()) {
        // Hidden children use up no delay: with delay 0.05 and delayTime 0, the third active child
        // starts at 0.1.
        if (child->IsActive()) StartScale(child, delay * static_cast<float>(shown++) + delayTime);
    }
}

void ChangeTabGrid::StartScale(Node* target, float startDelay) {
    if (!target) return;
    TweenScale* tween = target->GetOrAddComponent<TweenScale>();
    tween->ignoreTimeScale = true;
    tween->from = from;
    tween->to = to;
    tween->delay = startDelay;
    tween->curve = animationCurve;
    tween->duration = duration;

    if (ButtonScale* bsc = target->GetComponent<ButtonScale>()) {
        bsc->SetEnabled(false);
        const Handle<ButtonScale> held = bsc;
        tween->onFinished.AddOnce(this, [held] { ButtonScaleOn(held.get()); });
    }

    tween->ResetToBeginning();
    tween->PlayForward();
    tween->ResetToBeginning();
}

void ChangeTabGrid::ButtonScaleOn(ButtonScale* bsc) {
    if (bsc) bsc->SetEnabled(true);
}

}  // namespace Ostrevan::Outgame
