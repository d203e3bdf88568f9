/*
 * Takes points from the world to main camera pixels and on to the HUD camera's world. A step whose
 * camera is missing returns its input unchanged.
 */
#include "battle/view/hud/hud_space.h"

#include "battle/view/common/battle_ui.h"
#include "engine/render/camera.h"

namespace Ostrevan::Ingame::View {

Camera* GetHudCamera() {
    IBattleUi* ui = IBattleUi::instance();
    return ui ? ui->GetHudCamera() : nullptr;
}

Vec3 WorldToScreenPos(Vec3 worldPos) {
    const Camera* camera = Camera::main();
    return camera ? camera->WorldToScreenPoint(worldPos) : worldPos;
}

Vec3 ScreenToHudPos(Vec3 screenPos) {
    const Camera* camera = GetHudCamera();
    return camera ? camera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0}) : screenPos;
}

std::optional<Rect> HudSpan(Vec3 spot, float tall) {
    const Vec3 foot = WorldToScreenPos(spot);
    const Vec3 top = WorldToScreenPos(spot + Vec3(0, tall, 0));
    // A point behind the camera would project mirrored.
    if (foot.z <= 0 || top.z <= 0) return std::nullopt;
    const Vec2 a(ScreenToHudPos(foot));
    const Vec2 b(ScreenToHudPos(top));
    // Sorted per axis: ends at (5, 9) and (3, 4) give the corners (3, 4) and (5, 9).
    return Rect{glm::min(a, b), glm::max(a, b)};
}

}  // namespace Ostrevan::Ingame::View
