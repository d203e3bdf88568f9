#pragma once

#include <memory>

#include "engine/render/gl/gl_objects.h"

namespace Ostrevan::inline Engine {

class Batch2D;
class Mesh;
class Texture;

// Gives meshes, batches and textures their copies on the graphics card, and sends what changed in them.
class GlResources {
public:
    explicit GlResources(int samples);

    static const GlGeometry& Of(Mesh& mesh);
    static const GlGeometry& Of(Batch2D& batch);
    const GlTarget& TargetOf(Texture& texture) const;
    // None is white.
    void Bind(Texture* texture, int unit) const;

private:
    static const GlTexture& PictureOf(Texture& texture);

    int _samples;
    std::unique_ptr<Texture> _white;
};

}  // namespace Ostrevan::inline Engine
