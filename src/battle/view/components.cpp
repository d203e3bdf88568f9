/*
 * Hands the battle view's component types to the engine's RegisterComponents in one call. Each
 * type is a template argument, so its header is included here and callers need none of them.
 */
#include "battle/view/components.h"

#include "battle/view/alerts/alert_rectangle.h"
#include "battle/view/alerts/alert_sector.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/hud/anchor_3d_to_2d.h"
#include "battle/view/parts/target_direction.h"
#include "battle/view/parts/weapon_trail_ctrl.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "engine/scene/register_components.h"

namespace Ostrevan::Ingame::View {

void RegisterViewComponents() {
    RegisterComponents<AlertRectangle, AlertSector, Anchor3dTo2d, CamMngr, TargetDirection, UnitAnimCtrl,
                       WeaponTrailCtrl>();
}

}  // namespace Ostrevan::Ingame::View
