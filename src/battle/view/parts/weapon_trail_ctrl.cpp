/*
 * Fans each call out to two kinds of trail found under the node at creation, skipping those that
 * are gone by then. Only deactivation reaches both kinds.
 */
#include "battle/view/parts/weapon_trail_ctrl.h"

#include "engine/render/trail_renderer.h"
#include "engine/render/weapon_trail.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::View {

void WeaponTrailCtrl::OnCreate() {
    for (WeaponTrail* trail : node()->GetComponentsInChildren<WeaponTrail>()) _trails.emplace_back(trail);
    for (TrailRenderer* trail : node()->GetComponentsInChildren<TrailRenderer>()) _trailRenderers.emplace_back(trail);
}

void WeaponTrailCtrl::Init() {
    for (WeaponTrail* trail : _trails) {
        if (trail) trail->Init();
    }
}

void WeaponTrailCtrl::Activate() {
    // Ribbons are stopped and trail renderers cleared first, so nothing drawn earlier joins the
    // new swing.
    Deactivate();
    for (WeaponTrail* trail : _trails) {
        if (trail) trail->Activate();
    }
}

void WeaponTrailCtrl::Deactivate() {
    for (WeaponTrail* trail : _trails) {
        if (trail) trail->Deactivate();
    }
    for (TrailRenderer* trail : _trailRenderers) {
        if (trail) trail->Clear();
    }
}

// Trail renderers take no part in the fade and keep what they show until the next Activate or
// Deactivate.
void WeaponTrailCtrl::StopSmoothly(float fadeTime) {
    for (WeaponTrail* trail : _trails) {
        if (trail) trail->StopSmoothly(fadeTime);
    }
}

}  // namespace Ostrevan::Ingame::View
