#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/color_bytes.h"

namespace Ostrevan::inline Engine {

class Batch2D;
class Mesh;
class Node;
struct Material;

// A corner of an unlit triangle, in the world's space.
struct EffectVertex {
    Vec3 position;
    Vec2 uv;
    ColorBytes color;
    std::array<std::uint8_t, 4> style;  // adds light; has a sprite
};

// What one camera sees, as draw calls in their order. It knows nothing of the graphics library.
//
// Solid meshes are a call each. Everything unlit (particles, trails, marks on the ground) is written into one buffer
// in the world's space, so that effects that follow each other in the order become a single call.
class DrawList {
public:
    struct Eye {
        Mat4 worldToClip;
        Vec3 position;
        Quat rotation;
        std::uint32_t layers = ~0u;
    };

    // What a draw is sorted by, with its material's render queue.
    struct Place {
        int sortingOrder;
        Vec3 center;
    };

    struct Draw {
        enum class Kind { Solid, Effect, Flat };

        Kind kind;
        int sortingOrder = 0;
        int queue = 0;
        float nearness = 0;  // the lower is drawn first
        int first = 0;       // Solid: a range of boneRows. Effect: a range of effectIndices.
        int count = 0;
        Mesh* mesh = nullptr;
        Batch2D* batch = nullptr;
        Color tint;
        Color flash{0, 0, 0, 0};
        bool isFigure = false;
        bool onTop = false;
        bool behind = false;
        bool outline = false;
    };

    // A figure kept clear of the effects that yield, where the eye sees it.
    struct ClearArea {
        Rect rect;  // in the clip space's x and y over w
        float faint;
    };

    void Begin(const Eye& eye);
    // Adds every renderer and flat batch that the eye sees.
    void AddScene();
    // Sorts the draws and joins the effects.
    void End();

    const Eye& eye() const { return _eye; }
    bool SeesLayer(int layer) const { return (_eye.layers >> layer & 1) != 0; }
    bool Sees(const Node& node) const;
    bool Sees(const Bounds& bounds) const;
    bool HasClearAreas() const { return !_clearAreas.empty(); }
    // What a sprite that yields, of `half` its size about `center` in the world, keeps of its alpha over the figures
    // kept clear: `faint` where all but its rim stands on one, rising to all of it where it no longer touches any.
    float Yielding(const Vec3& center, float half) const;

    void AddMesh(Mesh& mesh, const Material& material, const Mat4& toWorld, const Place& place);
    void AddFigure(Mesh& mesh, const Material& material, std::span<const Mat4> bonesToWorld, const Color& flash,
                   const Place& place);

    // The sprites or rungs that follow belong to this effect.
    void BeginEffect(const Material& material, const Place& place);
    void AddSprite(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color);
    // One more rung of a ribbon, on which the sprite runs from left to right as `along` goes from 0 to 1.
    void AddRung(const Vec3& top, const Vec3& bottom, float along, const Color& color);

    std::span<const Draw> draws() const { return _draws; }
    std::span<const Vec4> boneRows() const { return _boneRows; }
    std::span<const EffectVertex> effectVertices() const { return _vertices; }
    std::span<const std::uint32_t> effectIndices() const { return _indices; }
    bool usesSprites() const { return _usesSprites; }

private:
    Draw& AddDraw(Draw::Kind kind, const Material& material, const Place& place);
    Draw& AddSolid(Mesh& mesh, const Material& material, std::span<const Mat4> bonesToWorld, const Place& place);
    void AddCorner(const Vec3& position, const Vec2& uv, const Color& color);
    // Joins the last four corners: two pairs of top and bottom.
    void AddQuad();

    Eye _eye;
    std::array<Vec4, 6> _planes;
    std::vector<ClearArea> _clearAreas;
    std::vector<Draw> _draws;
    std::vector<Vec4> _boneRows;  // three for each bone
    std::vector<EffectVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _sortedIndices;
    const Material* _effect = nullptr;
    std::size_t _effectStart = 0;
    bool _usesSprites = false;
};

}  // namespace Ostrevan::inline Engine
