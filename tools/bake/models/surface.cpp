/*
 * Turns a shape's points and triangles into mesh vertices, and settles flat shapes on a surface
 * that is already in the mesh. AddSurface gives a point one vertex for each distinct normal it
 * ends up with, so smooth areas share vertices and hard edges split them. StickOn moves only the
 * corners and measures against the mesh with DistanceToSurface, so the bone's surface has to be in
 * the mesh before it runs.
 */
#include "bake/models/surface.h"

namespace Ostrevan::Baking {
namespace {

// To the last triangle of the bone that the whole line through `point` meets; negative when that lies behind.
std::optional<float> DistanceToSurface(const Mesh& mesh, int bone, const Vec3& point, const Vec3& direction) {
    // Slack on the triangle's borders, so that a line through a shared edge does not slip between
    // the two triangles.
    constexpr float kSeam = 1e-4f;
    std::optional<float> outermost;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto vertex = [&](int corner) -> const Vertex& { return mesh.vertices[mesh.indices[first + corner]]; };
        if (vertex(0).bone != bone) continue;
        const Vec3& origin = vertex(0).position;
        // Solved for `point`, this frame gives x and y as shares of the triangle's two edges, and
        // z as the signed distance along `direction`.
        const glm::mat3 frame(vertex(1).position - origin, vertex(2).position - origin, -direction);
        if (std::abs(glm::determinant(frame)) < 1e-9f) continue;
        const Vec3 hit = glm::inverse(frame) * (point - origin);
        if (hit.x < -kSeam || hit.y < -kSeam || hit.x + hit.y > 1 + kSeam) continue;
        outermost = std::max(outermost.value_or(hit.z), hit.z);
    }
    return outermost;
}

}  // namespace

// `corners` must not be a view into `mesh.vertices`, which grows and may move while they are read.
void AddSurface(Mesh& mesh, const Shape& shape, std::span<const Vertex> corners) {
    // Normals are weighted by area, so the broad faces of a rounded box stay flat and only its bevels curve.
    std::vector<Vec3> areas, normals;
    std::vector<std::vector<std::size_t>> facesAt(corners.size());
    for (const auto& [a, b, c] : shape.triangles) {
        for (const int point : {a, b, c}) facesAt[point].push_back(areas.size());
        areas.push_back(Cross(corners[b].position - corners[a].position, corners[c].position - corners[a].position) *
                        1000.0f);
        normals.push_back(Normalized(areas.back()));
    }

    // A neighbour with less than a fifth of a face's area has no say in that face's normals, while
    // the small face still leans toward the large one.
    constexpr float kSliverShare = 0.2f;
    // Angles are compared by cosine: a crease of 62 degrees gives about 0.469. The small allowance
    // keeps faces that meet at exactly the crease smooth.
    const float sharpest = std::cos(shape.crease * kDegToRad) - 1e-5f;
    std::vector<std::vector<std::uint32_t>> verticesAt(corners.size());
    for (std::size_t face = 0; face < shape.triangles.size(); ++face) {
        if (normals[face] == kZero3) continue;
        for (const int point : shape.triangles[face]) {
            Vec3 sum;
            for (const std::size_t other : facesAt[point]) {
                const bool isSliver = Length(areas[other]) < kSliverShare * Length(areas[face]);
                if (!isSliver && Dot(normals[face], normals[other]) >= sharpest) sum += areas[other];
            }
            const Vec3 normal = Normalized(sum) == kZero3 ? normals[face] : Normalized(sum);
            std::vector<std::uint32_t>& made = verticesAt[point];
            auto same =
                std::ranges::find(made, normal, [&](std::uint32_t index) { return mesh.vertices[index].normal; });
            if (same == made.end()) {
                same = made.insert(same, mesh.vertexCount());
                mesh.vertices.emplace_back(corners[point]).normal = normal;
            }
            mesh.indices.push_back(*same);
        }
    }
}

bool StickOn(const Mesh& mesh, const Shape& shape, std::span<Vertex> corners, const Mat4& shapeToBone, float lift) {
    constexpr int kTries = 16;
    const Vec3 facing = Normalized(Vec3(shapeToBone[2]));
    const int bone = corners[0].bone;
    for (Vertex& corner : corners) {
        // A corner that hangs over the edge is drawn in toward the shape's middle until it finds a hold.
        std::optional<float> distance;
        // Up to 16 pulls leave 0.85^16, about 7%, of the offset from the middle. On failure the
        // corners keep the places they have reached.
        for (int attempt = 0; !(distance = DistanceToSurface(mesh, bone, corner.position, facing)); ++attempt) {
            if (attempt == kTries) return false;
            corner.position = Lerp(corner.position, Vec3(shapeToBone[3]), 0.15f);
        }
        corner.position += facing * *distance;
    }

    // Ridges of the surface stand up between the corners.
    constexpr int kProbes = 4;
    float ridge = 0;
    for (const auto& [a, b, c] : shape.triangles) {
        const glm::mat3 points(corners[a].position, corners[b].position, corners[c].position);
        for (int u = 0; u <= kProbes; ++u) {
            for (int v = 0; u + v <= kProbes; ++v) {
                // The weights u, v and 4 - u - v sum to 4, which makes 15 probes on a triangle,
                // its corners included.
                const Vec3 probe = points * (Vec3(u, v, kProbes - u - v) / static_cast<float>(kProbes));
                ridge = std::max(ridge, DistanceToSurface(mesh, bone, probe, facing).value_or(0));
            }
        }
    }
    // All corners rise alike, so the shape keeps its form. With a lift of 0.01 and a ridge of 0.1
    // they rise by 0.01 + 0.06.
    for (Vertex& corner : corners) corner.position += facing * (lift + std::min(ridge, 6 * lift));
    return true;
}

}  // namespace Ostrevan::Baking
