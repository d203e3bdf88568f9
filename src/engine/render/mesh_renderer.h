#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/handle.h"

namespace Ostrevan::inline Engine {

class StaticBatch;

// Draws a rigid mesh at its node. A mesh made at run time is given as `renderer->mesh = sharedMesh`.
class MeshRenderer : public Renderer {
public:
    void Submit(DrawList& list) override;

    Asset<Mesh> mesh;
    bool castsShadow = true;  // once it is part of a StaticBatch
    OSV_DERIVED_FIELDS(Renderer, Optional(mesh), castsShadow)

private:
    friend class StaticBatch;

    Handle<StaticBatch> _batch;
};

}  // namespace Ostrevan::inline Engine
