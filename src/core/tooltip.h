#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {
class Widget;
}

namespace Ostrevan::inline Tool {

// A panel that opens and closes in a way of its own. The screens' Popup derives from it.
class PopupBase : public Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The base of every tooltip: shows, hides and places a panel beside a point. Without a popup it switches its own node.
class Tooltip : public Component {
public:
    bool IsOn() const;
    void Show(bool backgroundOn);
    void Hide();
    void Toggle();
    // Moves the tooltip to a world position, with its contents to the right of it unless told otherwise.
    void SetPos(const Vec3& pos, bool toLeft, bool toCenter = false, bool toTop = false, float offsetY = 0);

    Handle<PopupBase> popup;
    Handle<Node> widgetsRoot;
    Handle<Node> background;
    Handle<Widget> backgroundWidget;

    OSV_FIELDS(Optional(popup), Optional(widgetsRoot), Optional(background), Optional(backgroundWidget))
    OSV_METHODS(Hide, Toggle)

private:
    std::optional<Vec3> _authoredContentsPos;
};

}  // namespace Ostrevan::inline Tool
