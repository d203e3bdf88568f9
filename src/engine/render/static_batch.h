#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {

class MeshRenderer;
class Node;

// Draws the solid meshes under its node as a few merged ones, a patch of ground each, and casts their shadows.
//
// The pieces stay ordinary renderers. One that is hidden or destroyed drops out of its patch; one that is moved,
// re-parented or given another look leaves for good and draws itself again. The batch's own node may move freely.
// Merging happens at the first drawing, and again for just the patch that changed.
class StaticBatch : public Renderer {
public:
    // Batches what is under `root` now, hidden pieces too. May be called again after pieces were added.
    static void Combine(Node* root);

    // Brings every batch up to date before a picture is drawn, and answers a number that changes when shadows do.
    static int RefreshAll();
    static void SubmitShadows(DrawList& list);

    void Submit(DrawList& list) override;

protected:
    // One that is authored in a template combines by itself.
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Piece {
        Handle<MeshRenderer> renderer;
        const Mesh* mesh;
        Mat4 toBatch;
        bool isMerged = false;
    };

    struct Look {
        Material material;
        int layer;
        int sortingOrder;
        bool castsShadow;
        bool operator==(const Look&) const = default;
    };

    struct Patch {
        Look look;
        glm::ivec2 cell;
        std::vector<Piece> pieces;
        std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>();
    };

    static Look LookOf(const MeshRenderer& renderer);
    static void Merge(Patch& patch);
    void Gather();
    // Whether the patch must be merged anew.
    bool CheckPieces(Patch& patch, const Mat4& worldToBatch);
    void SubmitPatch(const Patch& patch, DrawList& list) const;

    std::vector<Patch> _patches;
    Mat4 _lastToWorld;
    bool _isGathered = false;
};

}  // namespace Ostrevan::inline Engine
