/*
 * Hands the figures whose nodes are active to one shared renderer and turns their own renderers
 * off. Each update compares every figure's recorded state with its node, and a single difference
 * rebuilds the whole list.
 */
#include "core/skinned_mesh_combiner.h"

#include <algorithm>

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/watch.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Tool {

bool SkinnedMeshCombiner::CanAddMoreRenderer() const {
    // Counts the figure about to be added, at the size of the first one: with 1000 vertices each,
    // the answer is yes up to 64 held figures and no from 65 on.
    return _vertexCountPerRenderer * (std::ssize(_rendererInfos) + 1) < MaxMeshVertexCount;
}

void SkinnedMeshCombiner::AddRenderer(SkinnedMeshRenderer* renderer) {
    if (!renderer) return;
    // Starts as not merged, so an active figure counts as changed at the next check and gets
    // combined.
    _rendererInfos.push_back({false, renderer});
    if (_combined) return;

    // The first figure sets the vertex count, layer and material for all that follow.
    _vertexCountPerRenderer = renderer->mesh ? renderer->mesh->vertexCount() : 0;
    _combined = MakeCombinedSubMeshRenderer(*renderer);
}

void SkinnedMeshCombiner::OnUpdate() {
    // Only drawing sees which figures are merged; the first frame that draws catches up on every change.
    if (!Watch::IsOn()) return;
    // Compares with the node's activity, not the renderer's enabled flag, which CombineMesh itself
    // changes.
    const auto isStale = [](const RendererInfo& info) {
        return info.renderer && info.merged != info.renderer->node()->IsActiveInTree();
    };
    if (_combined && std::ranges::any_of(_rendererInfos, isStale)) CombineMesh();
}

SkinnedMeshRenderer* SkinnedMeshCombiner::MakeCombinedSubMeshRenderer(const SkinnedMeshRenderer& srcRenderer) {
    Node* holder = Node::Create(node()->Name(), node());
    holder->SetLayer(srcRenderer.node()->Layer());
    auto* combined = holder->AddComponent<SkinnedMeshRenderer>();
    combined->SetEnabled(false);
    combined->material = srcRenderer.material;
    return combined;
}

void SkinnedMeshCombiner::CombineMesh() {
    // The last list's storage is reused, as the set changes often in a crowd.
    std::vector<Handle<SkinnedMeshRenderer>> figures = _combined->TakeCombined();
    figures.clear();
    for (RendererInfo& info : _rendererInfos) {
        if (!info.renderer) continue;
        info.merged = info.renderer->node()->IsActiveInTree();
        // A merged figure must not draw itself too; one that has left the set gets its own
        // renderer back.
        info.renderer->SetEnabled(!info.merged);
        if (info.merged) figures.push_back(info.renderer);
    }
    _combined->SetEnabled(!figures.empty());
    _combined->SetCombined(std::move(figures));
}

}  // namespace Ostrevan::inline Tool
