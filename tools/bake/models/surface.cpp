#include "bake/models/surface.h"

namespace Ostrevan::Baking {

void AddSurface(Mesh& mesh, const Shape& shape, std::span<const Vertex> corners) {
    // Normals are weighted by area, so the broad faces of a rounded box stay flat and only its bevels curve.
    std::vector<Vec3> areas, normals;
    std::vector<std::vector<std::size_t>> facesAt(corners.size());
    for (const auto& [a, b, c] : shape.triangles) {
        for (const int point : {a, b, c}) facesAt[point].push_back(areas.size());
        areas.push_back(Cross(corners[b].position - corners[a].position, corners[c].position - corners[a].position) * 1000.0f);
        normals.push_back(Normalized(areas.back()));
    }

    const float sharpest = std::cos(shape.crease * kDegToRad) - 1e-5f;
    std::vector<std::vector<std::uint32_t>> verticesAt(corners.size());
    for (std::size_t face = 0; face < shape.triangles.size(); ++face) {
        if (normals[face] == kZero3) continue;
        for (const int point : shape.triangles[face]) {
            Vec3 sum;
            for (const std::size_t other : facesAt[point]) {
                if (Dot(normals[face], normals[other]) >= sharpest) sum += areas[other];
            }
            const Vec3 normal = Normalized(sum) == kZero3 ? normals[face] : Normalized(sum);
            std::vector<std::uint32_t>& made = verticesAt[point];
            auto same = std::ranges::find(made, normal, [&](std::uint32_t index) { return mesh.vertices[index].normal; });
            if (same == made.end()) {
                same = made.insert(same, mesh.vertexCount());
                mesh.vertices.emplace_back(corners[point]).normal = normal;
            }
            mesh.indices.push_back(*same);
        }
    }
}

bool StickOn(const Mesh& mesh, std::span<const std::size_t> triangles, Vertex& corner, const Vec3& facing, float lift) {
    constexpr float kSeam = 1e-4f;
    std::optional<float> outermost;
    for (const std::size_t triangle : triangles) {
        const auto vertex = [&](int index) -> const Vertex& { return mesh.vertices[mesh.indices[3 * triangle + index]]; };
        if (vertex(0).bone != corner.bone) continue;
        const Vec3& origin = vertex(0).position;
        const glm::mat3 frame(vertex(1).position - origin, vertex(2).position - origin, -facing);
        if (std::abs(glm::determinant(frame)) < 1e-9f) continue;
        const Vec3 hit = glm::inverse(frame) * (corner.position - origin);
        if (hit.x >= -kSeam && hit.y >= -kSeam && hit.x + hit.y <= 1 + kSeam) outermost = std::max(outermost.value_or(hit.z), hit.z);
    }
    if (outermost) corner.position += facing * (*outermost + lift);
    return outermost.has_value();
}

}  // namespace Ostrevan::Baking
