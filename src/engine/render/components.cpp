/*
 * Registers the render components with the scene in one call. The header declares nothing but that
 * function, so a caller does not have to include the header of each component, and the list of
 * types is kept here.
 */
#include "engine/render/components.h"

#include "engine/render/camera.h"
#include "engine/render/clear_of_effects.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_variant.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/static_batch.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/weapon_trail.h"
#include "engine/scene/register_components.h"

namespace Ostrevan::inline Engine {

void RegisterRenderComponents() {
    RegisterComponents<Camera, ClearOfEffects, ColorCorrection, Environment, MeshRenderer, MeshVariant,
                       SkinnedMeshRenderer, StaticBatch, ParticleSystem, TrailRenderer, WeaponTrail>();
}

}  // namespace Ostrevan::inline Engine
