/*
 * Controls where renderers are drawn relative to the 2D interface by changing their materials'
 * render queues. One part gathers a changer for each renderer under a node and can shift them all
 * between two bands; the other uses those changers each frame to follow the draw call of a widget.
 */
#include "outgame/shell/widgets/render_queue.h"

#include "engine/render/batch_2d.h"

namespace Ostrevan::Outgame {

RenderQueueChanger::Changers RenderQueueChanger::Make(const Node* root) {
    Changers changers;
    if (!root) return changers;
    for (Renderer* renderer : root->GetComponentsInChildren<Renderer>(true)) {
        // An existing changer is reused, so calling this again on the same tree adds no second
        // one.
        RenderQueueChanger* changer = renderer->node()->GetOrAddComponent<RenderQueueChanger>();
        if (!changer->_renderer) changer->_renderer = renderer;
        changers.push_back(changer);
    }
    return changers;
}

void RenderQueueChanger::ChangeQueue(const Changers& changers, int lowQueue, int highQueue, bool toHigh) {
    for (RenderQueueChanger* changer : changers) {
        if (changer) changer->SetRenderQueue(lowQueue, highQueue, toHigh);
    }
}

void RenderQueueChanger::SetRenderQueue(int queue) {
    for (Material* material : Materials()) material->SetRenderQueue(queue);
}

void RenderQueueChanger::SetRenderQueue(int lowQueue, int highQueue, bool toHigh) {
    for (Material* material : Materials()) {
        const int queue = material->renderQueue();
        // Materials already in the wanted band are left alone, so a repeated call changes nothing.
        // With bands at 100 and 200, going high turns 105 into 205, and going low turns 205 back
        // into 105.
        if (toHigh == (queue < highQueue))
            material->SetRenderQueue(queue + (toHigh ? highQueue - lowQueue : lowQueue - highQueue));
    }
}

void RenderQueueChanger::SetSortingOrder(int order) {
    if (_renderer) _renderer->sortingOrder = order;
}

void RenderQueueModifier::SetWidget(Widget* widget) {
    _widget = widget;
    Init();
}

void RenderQueueModifier::OnLateUpdate() {
    // Read anew each frame, since the widget's draw call and its queue can change. Without a
    // widget or any changers, none is claimed.
    const Batch2D* drawCall = _widget && !_changers.empty() ? _widget->ClaimDrawCall() : nullptr;
    if (!drawCall) return;
    for (RenderQueueChanger* changer : _changers) {
        if (!changer) continue;
        changer->SetRenderQueue(drawCall->renderQueue + (_behindWidget ? -1 : 1));
        changer->SetSortingOrder(drawCall->sortingOrder);
    }
}

}  // namespace Ostrevan::Outgame
