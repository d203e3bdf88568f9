#pragma once

#include "engine/ui/grid.h"
#include "engine/ui/widget.h"

namespace Ostrevan::Outgame {

// Scales a grid so that all its cells fit a widget, whenever that widget's size changes.
class SafeAreaGrid : public Component {
public:
    void Refresh();

    Handle<Widget> widget;
    Handle<Grid> grid;
    OSV_FIELDS(widget, grid)

private:
    void OnLateUpdate() override { Refresh(); }

    int _width = 0;
    int _height = 0;
};

// Scales its node by as much as a widget has grown.
class RatioOfWidget : public Component {
public:
    Handle<Widget> widget;
    bool verticalRatio = false;
    float ratio = 0;
    OSV_FIELDS(widget, verticalRatio, ratio)

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Vec2 _initialSize;
    std::optional<Vec3> _originalScale;  // While it is replaced.
};

}  // namespace Ostrevan::Outgame
