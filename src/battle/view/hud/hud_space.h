#pragma once

#include "battle/view/common/view_fwd.h"
#include "engine/math/math.h"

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

}  // namespace Ostrevan::Ingame::View
