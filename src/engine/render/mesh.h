#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/asset.h"
#include "engine/math/shapes.h"
#include "engine/render/color_bytes.h"
#include "engine/render/gpu_copy.h"

namespace Ostrevan::inline Engine {

struct BodyPlan;
struct BonePose;

// Models carry their colours and finishes in their corners, so one material and one draw call serve a whole figure.
struct Vertex {
    Vec3 position;  // in a skinned mesh, measured from the joint of its bone
    Vec3 normal = kUp;
    Vec2 uv;
    ColorBytes color{255, 255, 255, 255};
    std::uint8_t bone = 0;
    std::uint8_t glow = 0;   // ignores light and shadow
    std::uint8_t shine = 0;  // has a highlight
    std::uint8_t grain = 0;  // is mottled by its place in the world
};

// Triangles, clockwise when seen from the front: a baked model, or a shape made at run time.
class Mesh {
public:
    // The baked model of that name; fields hold it as an Asset<Mesh>.
    static std::shared_ptr<Mesh> Load(std::string_view name);
    static std::string FileOf(std::string_view name);
    std::string Serialize(std::string_view planName) const;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    Mat4 BoneToParent(int bone, const BonePose& pose) const;

    void Clear();
    // Replaces the shape and works out its normals and bounds. Allocates only when it grows.
    void SetGeometry(std::span<const Vec3> positions, std::span<const int> triangles, std::span<const Vec2> uvs);
    // Call after changing `vertices` or `indices` directly. Works out the bounds.
    void MarkChanged();

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    // Of a skinned mesh only.
    Asset<BodyPlan> plan;
    std::vector<Vec3> joints;  // each bone's place, measured from its parent
    float stride = 1;          // scales the clips' movements to the model's size

private:
    friend class GlResources;

    bool _changed = true;
    GpuSlot _gpu;
};

}  // namespace Ostrevan::inline Engine
