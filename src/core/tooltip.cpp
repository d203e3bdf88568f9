/*
 * Switches a tooltip through its popup when it has one and through its own node otherwise, and
 * places its contents beside the point.
 */
#include "core/tooltip.h"

#include "engine/scene/node.h"
#include "engine/ui/widget.h"

namespace Ostrevan::inline Tool {

bool Tooltip::IsOn() const {
    return (popup ? popup->node() : node())->IsActive();
}

void Tooltip::Show(bool backgroundOn) {
    SetActive(background, backgroundOn);
    popup ? popup->Show() : node()->SetActive(true);
}

void Tooltip::Hide() {
    if (IsOn()) popup ? popup->Hide() : node()->SetActive(false);
}

void Tooltip::Toggle() {
    IsOn() ? Hide() : Show(true);
}

void Tooltip::SetPos(const Vec3& pos, bool toLeft, bool toCenter, bool toTop, float offsetY) {
    if (widgetsRoot) {
        // Taken on the first call and kept, so that repeated calls do not add their offsets up: y
        // 10 with offsetY 5 gives 15 each time.
        if (!_authoredContentsPos) _authoredContentsPos = widgetsRoot->LocalPosition();
        const float distance = std::abs(_authoredContentsPos->x);
        const float x = toLeft ? -distance : toCenter ? 0 : distance;
        const float lift = toTop && backgroundWidget ? static_cast<float>(backgroundWidget->height()) : 0;
        widgetsRoot->SetLocalPosition({x, _authoredContentsPos->y + offsetY + lift, widgetsRoot->LocalPosition().z});
    }
    node()->SetPosition(pos);
}

}  // namespace Ostrevan::inline Tool
