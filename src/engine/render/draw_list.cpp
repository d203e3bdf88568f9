/*
 * Gathers what one eye sees into draws, bone rows and a shared buffer of unlit triangles, then
 * sorts it all for the painter. Begin must come first, as it sets the eye and empties the buffers
 * that the later calls fill; then come the draws, from AddScene or from another caller, and at
 * last End. Draws refer to the buffers by position and not by pointer, so the buffers may grow
 * while the list is being filled.
 */
#include "engine/render/draw_list.h"

#include <tuple>

#include "engine/render/batch_2d.h"
#include "engine/render/clear_of_effects.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

void DrawList::Begin(const Eye& eye) {
    _eye = eye;
    // Clip space keeps a point where -w <= x <= w, and likewise for y and z. Taken back to the
    // world, each of these six limits is a plane: the matrix's fourth row plus or minus one of the
    // others, positive on the inner side.
    const Mat4 rows = glm::transpose(eye.worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    _draws.clear();
    _boneRows.clear();
    _vertices.clear();
    _indices.clear();
    _usesSprites = false;
    _clearAreas.clear();
    for (const ClearOfEffects* figure : ClearOfEffects::All()) {
        if (!SeesLayer(figure->node()->Layer())) continue;
        if (const std::optional<Rect> area = figure->AreaIn(eye.worldToClip, eye.rotation * kRight))
            _clearAreas.push_back({*area, figure->faint});
    }
}

float DrawList::Yielding(const Vec3& center, float half) const {
    const Vec4 middle = _eye.worldToClip * Vec4(center, 1);
    const Vec4 side = _eye.worldToClip * Vec4(center + _eye.rotation * kRight * half, 1);
    if (middle.w <= 0 || side.w <= 0) return 1;
    const Vec2 at = Vec2(middle) / middle.w;
    // The lower limit keeps a sprite without size from dividing by zero below.
    const float reach = std::max(std::abs(side.x / side.w - at.x), 1e-4f);
    float kept = 1;
    for (const ClearArea& area : _clearAreas) {
        const Vec2 off = glm::max(glm::max(area.rect.min - at, at - area.rect.max), Vec2(0));
        // Faint while any of its inner three quarters crosses the figure, and whole only once it stands clear of it: a
        // big puff of smoke whose middle stands beside the figure still lays the thick of its body over it.
        const float out = Clamp01(Length(off) / reach * 4 - 3);
        // Eases from `faint` to 1. With a `faint` of 0.1, a sprite whose middle is 0.75 of its
        // reach away keeps 0.1, at 0.875 `out` is 0.5 and it keeps 0.55, and at its full reach it
        // keeps 1. Of several figures, the one that dims it most counts.
        kept = std::min(kept, area.faint + (1 - area.faint) * out * out * (3 - 2 * out));
    }
    return kept;
}

bool DrawList::Sees(const Node& node) const {
    return SeesLayer(node.Layer());
}

bool DrawList::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // The last product is how far the box extends along the plane's normal, so a box is
        // refused only when it lies wholly outside one plane. One near a corner of the view may
        // pass unseen. Only the sign matters, so the planes need no unit length.
        return Dot(Vec3(plane), center) + plane.w + Dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

void DrawList::AddScene() {
    for (Batch2D* batch : Batch2D::All()) {
        if (!batch->visible || batch->alpha <= 0 || batch->indices.empty() || !SeesLayer(batch->layer)) continue;
        _draws.push_back({.kind = Draw::Kind::Flat,
                          .sortingOrder = batch->sortingOrder,
                          .queue = batch->renderQueue,
                          .nearness = -kFloatMax,
                          .batch = batch});
    }
    for (Renderer* renderer : Renderer::All()) renderer->Submit(*this);
}

// The reference points into `_draws` and holds only until the next draw is added.
DrawList::Draw& DrawList::AddDraw(Draw::Kind kind, const Material& material, const Place& place) {
    // What hides things goes near to far, which spares the hidden pixels; what lets them through goes far to near.
    const float distance = Dot(place.center - _eye.position, _eye.rotation * kForward);
    const bool hides = kind == Draw::Kind::Solid && material.color.a >= 1;
    // A NaN would break the strict order that sorting needs, so it counts as 0. Solids at 5 and 10
    // metres sort as 5, 10; see-through draws there sort as -10, -5, the farther one first.
    return _draws.emplace_back(Draw{.kind = kind,
                                    .sortingOrder = place.sortingOrder,
                                    .queue = material.renderQueue(),
                                    .nearness = std::isnan(distance) ? 0
                                                : hides              ? distance
                                                                     : -distance,
                                    .tint = material.color,
                                    .onTop = material.onTop,
                                    .behind = material.behind && kind == Draw::Kind::Solid,
                                    .outline = material.outline && kind == Draw::Kind::Solid});
}

DrawList::Draw& DrawList::AddSolid(Mesh& mesh, const Material& material, std::span<const Mat4> bonesToWorld,
                                   const Place& place) {
    Draw& draw = AddDraw(Draw::Kind::Solid, material, place);
    draw.mesh = &mesh;
    draw.first = static_cast<int>(_boneRows.size());
    // The fourth row of a bone's matrix is left out, as it is 0, 0, 0, 1 without perspective. Two
    // bones take six rows.
    draw.count = 3 * static_cast<int>(bonesToWorld.size());
    for (const Mat4& bone : bonesToWorld) {
        const Mat4 rows = glm::transpose(bone);
        _boneRows.insert(_boneRows.end(), {rows[0], rows[1], rows[2]});
    }
    return draw;
}

void DrawList::AddMesh(Mesh& mesh, const Material& material, const Mat4& toWorld, const Place& place) {
    if (mesh.indices.empty() || material.color.a <= 0) return;
    if (material.shading == Material::Shading::Toon) {
        AddSolid(mesh, material, {&toWorld, 1}, place);
        return;
    }
    BeginEffect(material, place);
    // A mesh's indices count from its own first vertex. With 100 corners already in the shared
    // buffer, its index 2 becomes 102.
    for (const std::uint32_t index : mesh.indices) _indices.push_back(static_cast<std::uint32_t>(_effectStart) + index);
    for (const Vertex& vertex : mesh.vertices)
        AddCorner(toWorld * Vec4(vertex.position, 1), vertex.uv, FromBytes(vertex.color));
    _draws.back().count = static_cast<int>(mesh.indices.size());
}

void DrawList::AddFigure(Mesh& mesh, const Material& material, std::span<const Mat4> bonesToWorld, const Color& flash,
                         const Place& place) {
    Draw& draw = AddSolid(mesh, material, bonesToWorld, place);
    draw.flash = flash;
    draw.isFigure = true;
}

// Keeps the address of `material`, which must stay valid while corners are added. No other draw
// may come in between, since AddQuad adds its indices to the last draw.
void DrawList::BeginEffect(const Material& material, const Place& place) {
    AddDraw(Draw::Kind::Effect, material, place).first = static_cast<int>(_indices.size());
    _effect = &material;
    _effectStart = _vertices.size();
    _usesSprites |= static_cast<bool>(material.sprite);
}

void DrawList::AddCorner(const Vec3& position, const Vec2& uv, const Color& color) {
    const Rect cell = _effect->sprite ? _effect->sprite->uv : Rect();
    _vertices.push_back(
        {position,
         cell.min + cell.Size() * uv,
         ToBytes(color * _effect->color),
         {ToByte(_effect->shading == Material::Shading::Glow), ToByte(static_cast<bool>(_effect->sprite))}});
}

void DrawList::AddQuad() {
    const auto first = static_cast<std::uint32_t>(_vertices.size() - 4);
    // The corners lie top left, bottom left, top right, bottom right, and both triangles go round
    // the same way.
    _indices.insert(_indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    _draws.back().count += 6;
}

void DrawList::AddSprite(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color) {
    AddCorner(center - halfRight + halfUp, {0, 0}, color);
    AddCorner(center - halfRight - halfUp, {0, 1}, color);
    AddCorner(center + halfRight + halfUp, {1, 0}, color);
    AddCorner(center + halfRight - halfUp, {1, 1}, color);
    AddQuad();
}

void DrawList::AddRung(const Vec3& top, const Vec3& bottom, float along, const Color& color) {
    AddCorner(top, {along, 0}, color);
    AddCorner(bottom, {along, 1}, color);
    // Counted from the effect's start, so that a ribbon does not join the one before it. The first
    // rung draws nothing; three rungs make two quads.
    if (_vertices.size() - _effectStart >= 4) AddQuad();
}

void DrawList::End() {
    std::ranges::stable_sort(_draws, {},
                             [](const Draw& draw) { return std::tuple(draw.sortingOrder, draw.queue, draw.nearness); });
    _sortedIndices.clear();
    std::size_t kept = 0;
    // Taken as a copy, because the kept draws are packed into the front of the same vector.
    for (Draw draw : _draws) {
        if (draw.kind == Draw::Kind::Effect) {
            if (draw.count == 0) continue;
            // Copying the indices in drawing order lays neighbouring effects end to end, so that
            // draws of 6 and 12 indices can become one of 18. The vertices stay where they are.
            const auto indices = _indices.begin() + std::exchange(draw.first, static_cast<int>(_sortedIndices.size()));
            _sortedIndices.insert(_sortedIndices.end(), indices, indices + draw.count);
            if (kept > 0 && _draws[kept - 1].kind == Draw::Kind::Effect && _draws[kept - 1].onTop == draw.onTop) {
                _draws[kept - 1].count += draw.count;
                continue;
            }
        }
        _draws[kept++] = draw;
    }
    _draws.resize(kept);
    _indices.swap(_sortedIndices);
}

}  // namespace Ostrevan::inline Engine
