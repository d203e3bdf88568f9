/*
 * Sorts solid meshes into patches by ground cell and look, and merges each patch into one mesh in
 * the batch's space. Gathering only notes the pieces and claims their renderers. RefreshAll then
 * compares the pieces with those notes, releases the ones that no longer fit and rebuilds the
 * patches whose shown pieces changed. It has to run before Submit and SubmitShadows, which draw
 * with the meshes and the batch matrix that it left behind.
 */
#include "engine/render/static_batch.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {
namespace {

// The side of a patch: smaller ones cull more tightly and cost more draw calls.
constexpr float kPatchSize = 16;

// Plain pointers, put in by OnEnable and taken out by OnDisable.
std::vector<StaticBatch*> enabledBatches;
int shadowVersion = 0;

// Pieces are compared through a freshly inverted batch matrix, whose rounding would make an exact
// test release pieces that never moved. Each column may differ by a length of 0.001, so a shift of
// 0.002 counts as a move.
bool IsNear(const Mat4& a, const Mat4& b) {
    constexpr float kTolerance = 1e-3f;
    for (int column = 0; column < 4; ++column) {
        if (SqrLength(Vec3(a[column] - b[column])) > kTolerance * kTolerance) return false;
    }
    return true;
}

}  // namespace

// Gathers at once even on a new batch, which also marks it so that OnStart does not gather again.
void StaticBatch::Combine(Node* root) {
    if (!root) return;
    StaticBatch* batch = root->GetComponent<StaticBatch>();
    (batch ? batch : root->AddComponent<StaticBatch>())->Gather();
}

void StaticBatch::OnStart() {
    if (!_isGathered) Gather();
}

void StaticBatch::OnEnable() {
    Renderer::OnEnable();
    enabledBatches.push_back(this);
    ++shadowVersion;
}

void StaticBatch::OnDisable() {
    Renderer::OnDisable();
    std::erase(enabledBatches, this);
    ++shadowVersion;
}

StaticBatch::Look StaticBatch::LookOf(const MeshRenderer& renderer) {
    return {renderer.material, renderer.node()->Layer(), renderer.sortingOrder, renderer.castsShadow};
}

void StaticBatch::Gather() {
    _isGathered = true;
    const Mat4 worldToBatch = glm::affineInverse(node()->WorldMatrix());
    for (MeshRenderer* renderer : node()->GetComponentsInChildren<MeshRenderer>(true)) {
        const bool isSolid = renderer->material.shading == Material::Shading::Toon && renderer->material.color.a >= 1;
        // Renderers that already belong to a batch are passed over, so a second call adds only new
        // pieces.
        if (!renderer->mesh || renderer->_batch || !isSolid || !renderer->overlays.empty()) continue;
        const Mat4 toBatch = worldToBatch * renderer->node()->WorldMatrix();
        // The piece's origin picks the cell, so its mesh may reach over the edge. Rounding goes
        // down, also below zero: x = 20 and z = -3 give the cell (1, -1).
        const glm::ivec2 cell(FloorToInt(toBatch[3].x / kPatchSize), FloorToInt(toBatch[3].z / kPatchSize));
        const Look look = LookOf(*renderer);
        auto patch = std::ranges::find_if(_patches,
                                          [&](const Patch& other) { return other.cell == cell && other.look == look; });
        if (patch == _patches.end()) patch = _patches.insert(patch, {look, cell});
        // A piece starts as not merged, so the first check of a shown one reports a change and
        // builds the mesh.
        patch->pieces.push_back({renderer, renderer->mesh.get(), toBatch});
        renderer->_batch = this;
    }
}

bool StaticBatch::CheckPieces(Patch& patch, const Mat4& worldToBatch) {
    bool changed = false;
    for (Piece& piece : patch.pieces) {
        MeshRenderer* renderer = piece.renderer;
        // A destroyed renderer leaves its handle empty and needs no release. Clearing the batch of
        // a living one lets it be gathered again later.
        if (renderer && (renderer->mesh.get() != piece.mesh || LookOf(*renderer) != patch.look ||
                         !IsNear(worldToBatch * renderer->node()->WorldMatrix(), piece.toBatch))) {
            renderer->_batch = nullptr;
            piece.renderer = renderer = nullptr;
        }
        const bool isShown = renderer && renderer->IsRunning();
        // Compares with what the mesh holds now. Losing a merged piece is a change, but losing one
        // that was already hidden is not. The erasing waits until after the loop, since it would
        // take this flag with it.
        changed |= std::exchange(piece.isMerged, isShown) != isShown;
    }
    std::erase_if(patch.pieces, [](const Piece& piece) { return !piece.renderer; });
    return changed;
}

void StaticBatch::Merge(Patch& patch) {
    Mesh& merged = *patch.mesh;
    merged.Clear();
    for (const Piece& piece : patch.pieces) {
        if (!piece.isMerged) continue;
        // The inverse transpose keeps normals upright on their surfaces when a piece is scaled
        // unevenly.
        const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3(piece.toBatch));
        // The indices go in before the piece's vertices, while the count is still its offset:
        // after 24 vertices, index 3 becomes 27.
        for (const std::uint32_t index : piece.mesh->indices) merged.indices.push_back(index + merged.vertexCount());
        for (Vertex vertex : piece.mesh->vertices) {
            vertex.position = piece.toBatch * Vec4(vertex.position, 1);
            vertex.normal = Normalized(turnNormal * vertex.normal);
            merged.vertices.push_back(vertex);
        }
    }
    merged.MarkChanged();
}

int StaticBatch::RefreshAll() {
    for (StaticBatch* batch : enabledBatches) {
        const Mat4 toWorld = batch->node()->WorldMatrix();
        // A moved batch changes the shadows but needs no merging, as its vertices are in its own
        // space.
        if (std::exchange(batch->_lastToWorld, toWorld) != toWorld) ++shadowVersion;
        const Mat4 worldToBatch = glm::affineInverse(toWorld);
        for (Patch& patch : batch->_patches) {
            if (!batch->CheckPieces(patch, worldToBatch)) continue;
            Merge(patch);
            ++shadowVersion;
        }
    }
    return shadowVersion;
}

void StaticBatch::SubmitPatch(const Patch& patch, DrawList& list) const {
    const Bounds bounds = patch.mesh->bounds.Transformed(_lastToWorld);
    if (!list.SeesLayer(patch.look.layer) || !list.Sees(bounds)) return;
    list.AddMesh(*patch.mesh, patch.look.material, _lastToWorld, {patch.look.sortingOrder, bounds.Center()});
}

void StaticBatch::Submit(DrawList& list) {
    for (const Patch& patch : _patches) SubmitPatch(patch, list);
}

void StaticBatch::SubmitShadows(DrawList& list) {
    for (const StaticBatch* batch : enabledBatches) {
        for (const Patch& patch : batch->_patches) {
            if (patch.look.castsShadow) batch->SubmitPatch(patch, list);
        }
    }
}

}  // namespace Ostrevan::inline Engine
