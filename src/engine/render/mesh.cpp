/*
 * Stores models as binary blobs, reads them back, and builds shapes at run time. Serialize and
 * Load must name the same fields in the same order, since nothing in the blob tells them apart.
 * Each way of changing the shape here ends in MarkChanged, which renews the bounds and sets the
 * flag for a changed mesh.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>

#include "engine/base/content.h"
#include "engine/render/blob.h"
#include "engine/render/body_plan.h"

namespace Ostrevan::inline Engine {

std::string Mesh::FileOf(std::string_view name) {
    return fmt::format("models/{}.mesh", name);
}

std::string Mesh::Serialize(std::string_view planName) const {
    BlobWriter blob;
    blob.WriteList(vertices);
    blob.WriteList(indices);
    blob.Write(bounds);
    // Only the plan's name is stored; Load fetches the plan itself as an asset of its own.
    blob.WriteList(planName);
    blob.WriteList(joints);
    blob.Write(stride);
    return blob.bytes();
}

std::shared_ptr<Mesh> Mesh::Load(std::string_view name) {
    const std::optional<std::string> bytes = Content::Read(FileOf(name));
    if (!bytes) return nullptr;
    BlobReader blob(*bytes);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    std::string planName;
    blob.ReadList(mesh->vertices);
    blob.ReadList(mesh->indices);
    mesh->bounds = blob.Read<Bounds>();
    blob.ReadList(planName);
    blob.ReadList(mesh->joints);
    mesh->stride = blob.Read<float>();
    // Checked once after all the reads, before anything relies on them.
    if (!blob.ok()) return nullptr;
    if (planName.empty()) return mesh;
    mesh->plan = Asset<BodyPlan>::Load(planName);
    // A pose is applied by bone number to `joints`, so a plan with another number of bones is
    // refused.
    return mesh->plan && mesh->plan->bones.size() == mesh->joints.size() ? mesh : nullptr;
}

Mat4 Mesh::BoneToParent(int bone, const BonePose& pose) const {
    // Only the pose's offset is scaled by `stride`; the joint is already in the model's size.
    return Compose(joints[bone] + pose.offset * stride, pose.rotation, pose.scale);
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    MarkChanged();
}

void Mesh::SetGeometry(std::span<const Vec3> positions, std::span<const int> triangles, std::span<const Vec2> uvs) {
    vertices.resize(positions.size());
    // Corners are rebuilt whole, so colour, bone and finish fall back to their defaults. Corners
    // beyond the end of `uvs` get a default one.
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices[i] = {positions[i], kZero3, i < uvs.size() ? uvs[i] : Vec2()};
    indices.assign(triangles.begin(), triangles.end());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& first = positions[indices[i]];
        const Vec3 normal = Cross(positions[indices[i + 1]] - first, positions[indices[i + 2]] - first);
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in a shared corner's normal. Corners that share an index are shaded smoothly; a hard
        // edge needs separate ones.
        for (std::size_t corner = i; corner < i + 3; ++corner) vertices[indices[corner]].normal += normal;
    }
    for (Vertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
    MarkChanged();
}

void Mesh::MarkChanged() {
    _changed = true;
    // Starts from a real corner, since starting from default bounds could take in a point that is
    // not part of the shape.
    bounds = vertices.empty() ? Bounds() : Bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
}

}  // namespace Ostrevan::inline Engine
