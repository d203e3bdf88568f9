/*
 * Collects the renderers under a node and grows one box around the bounds of their meshes, moved
 * into the world.
 */
#include "engine/render/drawn_bounds.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

std::optional<Bounds> DrawnBounds(const Node& root, FigureSearch& search) {
    std::optional<Bounds> bounds;
    const auto include = [&](const Node& node, const Mesh* mesh) {
        // Asks whether the node is active, not whether the renderer is enabled.
        if (!mesh || !node.IsActiveInTree()) return;
        const Bounds world = mesh->bounds.Transformed(node.WorldMatrix());
        // The first box starts the union; starting from an empty one at zero would draw the
        // world's origin into it.
        if (!bounds) bounds = world;
        bounds->Include(world.min);
        bounds->Include(world.max);
    };
    root.GetComponentsInChildren(search.skins, true);
    root.GetComponentsInChildren(search.meshes, true);
    for (const SkinnedMeshRenderer* figure : search.skins) include(*figure->node(), figure->mesh.get());
    for (const MeshRenderer* figure : search.meshes) include(*figure->node(), figure->mesh.get());
    return bounds;
}

}  // namespace Ostrevan::inline Engine
