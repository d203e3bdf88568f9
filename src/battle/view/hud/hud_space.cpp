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

}  // namespace Ostrevan::Ingame::View
