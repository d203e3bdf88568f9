#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {
class SkinnedMeshRenderer;
}

namespace Ostrevan::inline Tool {

// Draws a crowd of copies of one figure through one renderer, and recombines whenever the set of active copies changes.
class SkinnedMeshCombiner : public Component {
public:
    static constexpr int MaxMeshVertexCount = 65535;

    bool CanAddMoreRenderer() const;
    void AddRenderer(SkinnedMeshRenderer* renderer);

private:
    struct RendererInfo {
        bool merged = false;
        Handle<SkinnedMeshRenderer> renderer;
    };

    void OnUpdate() override;
    SkinnedMeshRenderer* MakeCombinedSubMeshRenderer(const SkinnedMeshRenderer& srcRenderer);
    void CombineMesh();

    std::vector<RendererInfo> _rendererInfos;
    int _vertexCountPerRenderer = 0;
    Handle<SkinnedMeshRenderer> _combined;
};

}  // namespace Ostrevan::inline Tool
