#pragma once

#include <optional>

#include "battle/view/common/view_fwd.h"
#include "engine/math/math.h"
#include "engine/math/shapes.h"

namespace Ostrevan::Ingame::View {

// The camera that draws the HUD; none without a battle UI.
Camera* GetHudCamera();

// The screen pixel of a world point, with its depth in front of the main camera as z.
Vec3 WorldToScreenPos(Vec3 worldPos);

// The point of the HUD camera's world that is drawn at that pixel.
Vec3 ScreenToHudPos(Vec3 screenPos);

inline Vec3 WorldToHudPos(Vec3 worldPos) {
    return ScreenToHudPos(WorldToScreenPos(worldPos));
}

// Where on the HUD a thing standing at a world spot is drawn, from its foot up to `tall` metres above it; none while
// either end is behind the camera.
std::optional<Rect> HudSpan(Vec3 spot, float tall);

}  // namespace Ostrevan::Ingame::View
