/*
 * Places two kinds of HUD marker late in the frame. Target follows its anchor's projection and
 * eases its alpha where it crosses a figure kept clear. Direction pins its arrow to the left,
 * right or lower edge and hides it while the point is within them.
 */
#include "battle/ui/hud/target.h"

#include <array>
#include <optional>

#include "battle/ui/hud/hud_util.h"
#include "battle/ui/hud/keep_clear.h"
#include "battle/view/hud/hud_space.h"
#include "engine/math/math.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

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
    if (!icon || !givesWay) return;
    // Read once, before the first fading is applied; read again later, it would take the faded
    // alpha for the full one and grow ever fainter.
    if (_iconAlpha < 0) _iconAlpha = icon->alpha();
    // Taken after the node has moved, so that the bounds are this frame's.
    const std::array<Vec3, 4> corners = icon->worldCorners();
    const float fading = KeepClear::ItemFading(Rect{Vec2(corners[0]), Vec2(corners[2])}, nullptr);
    constexpr float kEasing = 6;  // of the way a second
    // Falling from 1 to 0.3 takes 0.7 / 6, about 0.12 seconds.
    _fading = MoveTowards(_fading, fading, kEasing * Time::DeltaTime());
    icon->SetAlpha(_iconAlpha * _fading);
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
        // Past a lower corner the downward turn of 180 stays, while x is still held to the side.
        turn = turn.value_or(viewport.x < 0 ? 90 : 270);
        pixel.x = viewport.x < 0 ? 0 : static_cast<float>(Screen::width());
    }
    if (icon && turn) icon->node()->SetEulerAngles({0, 0, *turn});
    UI::SetEnabled(icon, turn.has_value());
    node()->SetPosition(View::ScreenToHudPos(pixel));
}

}  // namespace Ostrevan::Ingame::UI
