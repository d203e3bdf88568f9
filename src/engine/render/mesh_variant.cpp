/*
 * Picks a mesh by hashing the node's place, so the choice needs no stored state.
 */
#include "engine/render/mesh_variant.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

void MeshVariant::OnEnable() {
    auto* renderer = node()->GetComponent<MeshRenderer>();
    if (!renderer || meshes.empty()) return;
    // Rounding lets small differences pass: x of 2.9 and 3.1 both hash as 3. Height plays no part.
    const Vec3 place = glm::round(node()->Position());
    uint32_t hash =
        static_cast<uint32_t>(ToInt(place.x)) * 73856093u ^ static_cast<uint32_t>(ToInt(place.z)) * 19349663u;
    hash = (hash ^ hash >> 13) * 0x9E3779B1u;
    renderer->mesh = meshes[(hash >> 16) % meshes.size()];
}

}  // namespace Ostrevan::inline Engine
