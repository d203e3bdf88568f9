#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"
#include "engine/render/gpu_copy.h"

namespace Ostrevan::inline Engine {

class Texture;

// A corner of a flat triangle. The style is chosen per corner so that sprites and text share one draw call.
struct Vertex2D {
    Vec2 position;
    Vec2 uv;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};  // plain RGBA, multiplied with the texture
    std::uint8_t texture = 0;                               // an index into Batch2D::textures; an empty slot is white
    std::uint8_t edge = 0;      // above 0 the texture's alpha is a distance field, cut crisply at edge / 255
    std::uint8_t grey = 0;      // 255 drains all colour
    std::uint8_t additive = 0;  // 255 adds light in place of covering
};

// What lies outside the rectangle is cut off, fading out over `softness` inside its sides. In the batch's own space.
struct Clip2D {
    Vec2 min;
    Vec2 max;
    Vec2 softness;
};

// One draw call of flat triangles, drawn in index order, both faces, with no depth test. While it exists and is
// visible, every camera that sees its layer draws it among the scene's renderers by sorting order, then render queue,
// then age. Leave a queue free between batches (3000, 3002, ...) so that a 3D effect can stand between two of them.
class Batch2D {
public:
    static constexpr int kTextureSlots = 4;

    Batch2D();
    ~Batch2D();
    Batch2D(const Batch2D&) = delete;
    Batch2D& operator=(const Batch2D&) = delete;

    static const std::vector<Batch2D*>& All();

    // The renderer calls Prepare before it draws, which runs the provider: batches that are never drawn are never
    // filled.
    static void SetProvider(std::function<void()> provider) { _provider = std::move(provider); }
    static void Prepare() {
        if (_provider) _provider();
    }

    // Call after changing `vertices` or `indices`. The other fields are read at each drawing and cost nothing to
    // change.
    void MarkChanged() { _changed = true; }

    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::array<std::shared_ptr<Texture>, kTextureSlots> textures;
    glm::mat4 localToWorld{1.0f};
    std::optional<Clip2D> clip;
    float alpha = 1.0f;
    int layer = 0;
    int sortingOrder = 0;
    int renderQueue = 3000;
    bool visible = true;

private:
    friend class GlResources;

    static inline std::function<void()> _provider;

    bool _changed = true;
    GpuSlot _gpu;
};

}  // namespace Ostrevan::inline Engine
