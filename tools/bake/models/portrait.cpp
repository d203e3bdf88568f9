/*
 * Draws a mesh into a square picture in plain code. Posed moves the vertices into the view, Frame
 * scales them to canvas samples, and Fill draws each triangle with a depth test. Only when all
 * triangles are in does Inked run, since it finds outlines by comparing the depths of nearby
 * samples. PaintPortrait then averages blocks of samples into pixels. Throughout, a smaller z is
 * nearer to the eye.
 */
#include "bake/models/portrait.h"

#include "engine/render/body_plan.h"

namespace Ostrevan::Baking {
namespace {

// Each pixel is the mean of this many samples across and down.
constexpr int kFineness = 2;
// In samples, so at a fineness of 2 it comes to 3.5 pixels.
constexpr int kInkWidth = 7;
constexpr int kInkDirections = 16;
// A surface that lies this share of the picture behind its neighbour is parted from it by a thinner line.
constexpr float kInkDepth = 0.08f;
constexpr Vec3 kInk{0.09f, 0.075f, 0.17f};
constexpr Vec3 kToEye{0, 0, -1};

struct Sample {
    // Stays at the maximum where no triangle lands, which is how Inked knows the clear ground.
    float depth = kFloatMax;
    Vec3 color;
};
struct Canvas {
    int size;
    // Its initialiser reads `size`, which must therefore be declared before it.
    std::vector<Sample> samples = std::vector<Sample>(size * size);
};

std::vector<Vertex> Posed(const Mesh& mesh, const BodyPlan* plan, const Portrait& portrait) {
    // The right factor acts first: the model is turned by its yaw, then tipped by the pitch.
    const Mat4 toPicture = Compose(kZero3, Euler(-portrait.pitch, 0, 0) * Euler(0, portrait.yaw, 0), kOne3);
    // Has at least one entry, so that the vertices of a rigid model find a matrix at bone 0.
    std::vector<Mat4> bones(std::max<std::size_t>(mesh.joints.size(), 1), toPicture);
    for (int bone = 0; plan && bone < std::ssize(bones); ++bone) {
        const BonePose pose = plan->FindClip(portrait.clip)->Sample(bone, portrait.time);
        const int parent = plan->bones[bone].parent;
        // Reads the parent's finished matrix, which works because parents come before their
        // children in the plan.
        bones[bone] = (parent < 0 ? toPicture : bones[parent]) * mesh.BoneToParent(bone, pose);
    }
    std::vector<Vertex> vertices = mesh.vertices;
    for (Vertex& vertex : vertices) {
        vertex.position = bones[vertex.bone] * Vec4(vertex.position, 1);
        // The 0 keeps the bone's offset out of the direction; scaling may change the length, hence
        // the normalising.
        vertex.normal = Normalized(Vec3(bones[vertex.bone] * Vec4(vertex.normal, 0)));
    }
    return vertices;
}

// Into samples, counted from the top left.
void Frame(std::vector<Vertex>& vertices, const Portrait& portrait, int size) {
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    // The floor keeps a model without width or height from dividing by zero.
    const float extent = std::max({bounds.Size().x, bounds.Size().y, 1e-3f});
    const Vec3 middle = bounds.Center() + Vec3(portrait.look * extent, 0);
    // Leaves two ink widths free on each side for the outline. For 320 pixels the canvas is 640
    // samples wide, and at a zoom of 1 the model spans 640 - 28 = 612.
    const float scale = static_cast<float>(size - 4 * kInkWidth) * portrait.zoom / extent;
    // y is flipped because rows count downward. Depth gets the same scale, so it is in samples
    // too, as Inked expects. Normals are left alone and still have y up for Shade.
    for (Vertex& vertex : vertices)
        vertex.position = (vertex.position - middle) * Vec3(scale, -scale, scale) + static_cast<float>(size) / 2;
}

// The battle's two tones, highlight and rim, under a studio lamp.
Vec3 Shade(const Vec3& paint, const Vec3& normal, const Vertex& finish) {
    static const Vec3 toLamp = Normalized(Vec3(-0.34f, 0.5f, -0.8f)), toGleam = Normalized(toLamp + kToEye);
    const float facing = Dot(normal, toLamp);
    // The narrow range makes two flat tones with a slightly soft border instead of a gradual
    // falloff.
    const float lit = glm::smoothstep(0.3f, 0.42f, facing);
    Vec3 color = paint * glm::mix(Vec3(0.66f, 0.64f, 0.8f) + paint * 0.12f, Vec3(0.92f + 0.15f * facing), lit);
    color += finish.shine / 255.0f * 0.4f * glm::smoothstep(0.955f, 0.97f, Dot(normal, toGleam));
    // The rim light comes from the right, above and slightly behind, as its z points away from the
    // eye.
    color += (paint * 0.25f + 0.1f) * glm::smoothstep(0.72f, 0.85f, Dot(normal, Vec3(0.85f, 0.4f, 0.2f)));
    // Full glow ignores all of the lighting above.
    return glm::mix(color, paint * 1.15f, finish.glow / 255.0f);
}

void Fill(Canvas& canvas, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec3 first = b.position - a.position, second = c.position - a.position;
    // Twice the signed area. Corners (0, 0), (4, 0), (0, 4) run clockwise on the picture and give
    // 16; in the other order they give -16 and are skipped as a back face. The limit also drops
    // slivers before the division below.
    const float area = first.x * second.y - first.y * second.x;
    if (area < 1e-3f) return;
    const auto paintOf = [](const Vertex& vertex) {
        return Vec3(vertex.color[0], vertex.color[1], vertex.color[2]) / 255.0f;
    };
    // The corners are the columns, so a product with the weights is their blend.
    const glm::mat3 paints(paintOf(a), paintOf(b), paintOf(c)), normals(a.normal, b.normal, c.normal);
    const Vec3 min = glm::min(a.position, glm::min(b.position, c.position)),
               max = glm::max(a.position, glm::max(b.position, c.position));
    for (int y = std::max(CeilToInt(min.y), 0); y <= std::min(FloorToInt(max.y), canvas.size - 1); ++y) {
        for (int x = std::max(CeilToInt(min.x), 0); x <= std::min(FloorToInt(max.x), canvas.size - 1); ++x) {
            const float right = static_cast<float>(x) - a.position.x, down = static_cast<float>(y) - a.position.y;
            // Solves point = a + u * first + v * second: u is 1 at b, v is 1 at c, and both are 0
            // at a.
            const float u = (right * second.y - down * second.x) / area, v = (first.x * down - first.y * right) / area;
            // The small tolerance keeps rounding from leaving gaps along an edge that two
            // triangles share.
            if (std::min({u, v, 1 - u - v}) < -1e-4f) continue;
            const float depth = a.position.z + u * first.z + v * second.z;
            const Vec3 weights(1 - u - v, u, v);
            Sample& sample = canvas.samples[y * canvas.size + x];
            // At equal depth the earlier triangle stays. Shine and glow come from corner `a` alone
            // and are not blended.
            if (depth < sample.depth) sample = {depth, Shade(paints * weights, Normalized(normals * weights), a)};
        }
    }
}

// With an alpha of 0 or 1.
Vec4 Inked(const Canvas& canvas, int x, int y) {
    static const auto around = [] {
        std::array<glm::ivec2, kInkDirections> offsets;
        for (int i = 0; i < kInkDirections; ++i) {
            const Vec3 offset =
                DirectionOfYaw(360.0f * static_cast<float>(i) / kInkDirections) * static_cast<float>(kInkWidth);
            offsets[i] = {RoundToInt(offset.x), RoundToInt(offset.z)};
        }
        return offsets;
    }();
    const Sample& sample = canvas.samples[y * canvas.size + x];
    const bool isCovered = sample.depth < kFloatMax;
    // On clear ground any covered neighbour counts, which draws the outline outside the model. On
    // the model a neighbour must be nearer by 8% of the canvas, 51.2 samples out of 640.
    const float nearer = isCovered ? sample.depth - kInkDepth * static_cast<float>(canvas.size) : kFloatMax;
    for (const glm::ivec2& offset : around) {
        const glm::ivec2 other = glm::ivec2(x, y) + (isCovered ? offset / 2 : offset);
        if (std::min(other.x, other.y) < 0 || std::max(other.x, other.y) >= canvas.size) continue;
        if (canvas.samples[other.y * canvas.size + other.x].depth < nearer) return {kInk + sample.color * 0.2f, 1};
    }
    return {sample.color, isCovered ? 1 : 0};
}

}  // namespace

Image PaintPortrait(const Mesh& mesh, const BodyPlan* plan, const Portrait& portrait) {
    std::vector<Vertex> vertices = Posed(mesh, plan, portrait);
    Canvas canvas{portrait.pixels * kFineness};
    Frame(vertices, portrait, canvas.size);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Fill(canvas, vertices[mesh.indices[i]], vertices[mesh.indices[i + 1]], vertices[mesh.indices[i + 2]]);
    }

    Image image{portrait.pixels, portrait.pixels};
    for (int y = 0; y < canvas.size; y += kFineness) {
        for (int x = 0; x < canvas.size; x += kFineness) {
            Vec4 sum;
            for (int i = 0; i < kFineness * kFineness; ++i) sum += Inked(canvas, x + i % kFineness, y + i / kFineness);
            // Dividing by the covered samples, not by all four, keeps edges from darkening: two
            // covered samples give their full colour at an alpha of 0.5. The minimum of 1 is for
            // pixels with none.
            const Vec3 color = Vec3(sum) / std::max(sum.w, 1.0f);
            for (const float channel : {color.x, color.y, color.z, sum.w / (kFineness * kFineness)})
                image.pixels.push_back(ToByte(channel));
        }
    }
    return image;
}

}  // namespace Ostrevan::Baking
