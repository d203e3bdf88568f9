#include "battle/ui/hud/target.h"

#include <optional>

#include "battle/ui/hud/hud_util.h"
#include "battle/view/hud/hud_space.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Ostrevan::Ingame::UI {

void Target::Set(Node* anchor) {
    _anchor = anchor;
    node()->SetActive(anchor != nullptr);
}

void Target::OnLateUpdate() {
    if (!_anchor) return node()->SetActive(false);
    const Vec3 screenPos = View::WorldToScreenPos(_anchor->Position());
    UI::SetEnabled(icon, screenPos.z > 0);
    node()->SetPosition(View::ScreenToHudPos(screenPos));
}

void Direction::OnLateUpdate() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vec3 viewport = camera->WorldToViewportPoint(node()->Position());
    Vec3 pixel = camera->WorldToScreenPoint(node()->Position());

    std::optional<float> turn;
    if (viewport.y + _offset < 0) {
        turn = 180;
        pixel.y = 0;
    }
    if (viewport.x < 0 || viewport.x > 1) {
        turn = turn.value_or(viewport.x < 0 ? 90 : 270);
        pixel.x = viewport.x < 0 ? 0 : static_cast<float>(Screen::width());
    }
    if (icon && turn) icon->node()->SetEulerAngles({0, 0, *turn});
    UI::SetEnabled(icon, turn.has_value());
    node()->SetPosition(View::ScreenToHudPos(pixel));
}

}  // namespace Ostrevan::Ingame::UI
