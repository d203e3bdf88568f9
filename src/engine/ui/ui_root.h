#pragma once

#include "engine/ui/panel.h"

namespace Ostrevan::inline Engine {

class Camera;

// The top of a tree of widgets: a panel as large as the screen, standing at the world's origin. Only what lies under
// a root is drawn and touched. Several roots may be up at once; they share one camera.
class UiRoot : public Panel {
public:
    // Give 3D effects this layer to draw them among the widgets.
    static constexpr int kLayer = 5;

    // None while no root is enabled. Ask each time: it lives under one of the roots and goes with it.
    static Camera* camera();
    // The enabled roots, oldest first.
    static const std::vector<UiRoot*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ostrevan::inline Engine
