/*
 * Hands a mesh to the draw list once for its material and once more for each overlay, all with the
 * same place in the order.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/static_batch.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

void MeshRenderer::Submit(DrawList& list) {
    // While its batch runs, the renderer adds nothing itself, or the mesh would be drawn twice.
    if (!mesh || !list.Sees(*node()) || (_batch && _batch->IsRunning())) return;
    const Mat4& toWorld = node()->WorldMatrix();
    const Bounds bounds = mesh->bounds.Transformed(toWorld);
    if (!list.Sees(bounds)) return;
    list.AddMesh(*mesh, material, toWorld, {sortingOrder, bounds.Center()});
    for (const Material& overlay : overlays) list.AddMesh(*mesh, overlay, toWorld, {sortingOrder, bounds.Center()});
}

}  // namespace Ostrevan::inline Engine
