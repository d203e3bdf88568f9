#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/widget.h"

namespace Ostrevan::Outgame {

// Sets the drawing order of one renderer.
class RenderQueueChanger : public Component {
public:
    using Changers = std::vector<Handle<RenderQueueChanger>>;

    // One for each renderer under `root`, hidden ones too.
    static Changers Make(const Node* root);
    static void ChangeQueue(const Changers& changers, int lowQueue, int highQueue, bool toHigh);

    void SetRenderQueue(int queue);
    // Moves the materials that lie in the other band into this one, keeping their order.
    void SetRenderQueue(int lowQueue, int highQueue, bool toHigh);
    void SetSortingOrder(int order);

    OSV_FIELDS(_renderer)

private:
    std::vector<Material*> Materials() const { return _renderer ? _renderer->materials() : std::vector<Material*>(); }

    Handle<Renderer> _renderer;
};

// Keeps the 3D effects under its node just in front of a widget, or just behind it.
class RenderQueueModifier : public Component {
public:
    void Init() { _changers = RenderQueueChanger::Make(_widget ? node() : nullptr); }
    void SetWidget(Widget* widget);

    OSV_FIELDS(Optional(_widget), _behindWidget)

private:
    void OnStart() override { Init(); }
    void OnLateUpdate() override;

    Handle<Widget> _widget;
    bool _behindWidget = false;
    RenderQueueChanger::Changers _changers;
};

}  // namespace Ostrevan::Outgame
