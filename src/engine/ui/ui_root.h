#pragma once

#include "engine/ui/panel.h"

namespace Ostrevan::inline Engine {

class Camera;

// The top of a tree of widgets: a panel as large as the screen, standing at the world's origin. Only what lies under
// a root is drawn and touched. Several roots may be up at once; they share one camera. A 3D effect on
// the layer kUiLayer is drawn among the widgets.
class UiRoot : public Panel {
public:
    // None while no root is enabled. Ask each time: it lives under one of the roots and goes with it.
    static Camera* camera();
    // The enabled roots, oldest first.
    static const std::vector<UiRoot*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ostrevan::inline Engine
