/*
 * Draw lists become state changes and draw calls for the bound target. BuildPrograms must succeed
 * before anything is painted, and SetView must fill the view block that the programs read. Paint
 * walks a list in its given order and hands each draw to the method for its kind. That method
 * starts with Switch, which sets the program and the common state, then sets its uniforms and ends
 * in Call, which draws and counts. The depth function and the culled side lie outside Switch, so a
 * method that changes them puts them back.
 */
#include "engine/render/gl/gl_painter.h"

#include <cstddef>
#include <string_view>

#include <fmt/format.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/scatter.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr int kGrainSize = 256;

void Set(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Smooth noise that repeats after `cells` cells, that is once across the texture.
float Noise(int x, int y, int cells) {
    // Texels to a cell: 8 cells make 32 each. `cells` must divide kGrainSize evenly, or the last
    // cell would not end at the border.
    const int size = kGrainSize / cells;
    const auto corner = [&](int right, int down) {
        // The remainder by `cells` gives the last cell the corners of the first, which closes the
        // pattern at the border. Adding `cells`, here at most 64 and so less than 131, keeps
        // layers of different fineness from sharing a seed.
        return Scatter(((y / size + down) % cells * cells + (x / size + right) % cells) * 131 + cells).Next();
    };
    // The ramp is flat at both ends of a cell, so no crease shows between neighbours: 8 texels
    // into a cell of 32 is a share of 0.25 and weighs 0.156.
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, Vec2(x % size, y % size) / static_cast<float>(size));
    return Lerp(Lerp(corner(0, 0), corner(1, 0), share.x), Lerp(corner(0, 1), corner(1, 1), share.x), share.y);
}

// Red holds patches with ragged edges and alpha a slow swell.
std::vector<ColorBytes> MakeGrain() {
    std::vector<ColorBytes> texels;
    for (int y = 0; y < kGrainSize; ++y) {
        for (int x = 0; x < kGrainSize; ++x) {
            // The weights add up to 1, so the sum keeps the range of Noise. The slant of x + y
            // hides the square grid and still repeats, as 256 more in x or y moves it by whole
            // periods.
            const float patches =
                0.45f * Noise(x + y, y, 8) + 0.3f * Noise(x, y, 16) + 0.17f * Noise(x, y, 32) + 0.08f * Noise(x, y, 64);
            texels.push_back({ToByte(patches), 0, 0, ToByte(0.7f * Noise(x, y, 4) + 0.3f * Noise(x, y + x, 16))});
        }
    }
    return texels;
}

}  // namespace

GlPainter::GlPainter(const GlResources& resources)
    : _resources(resources),
      _effects(sizeof(EffectVertex), {{3, GL_FLOAT, offsetof(EffectVertex, position)},
                                      {2, GL_FLOAT, offsetof(EffectVertex, uv)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(EffectVertex, color)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(EffectVertex, style)}}),
      _grain(kGrainSize, kGrainSize, GL_RGBA8) {
    // The calls below act on the texture bound here. It has to stay on this unit, since no paint
    // method binds it again.
    _grain.Bind(GlProgram::kGrainUnit);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kGrainSize, kGrainSize, GL_RGBA, GL_UNSIGNED_BYTE, MakeGrain().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glGenBuffers(1, &_viewBuffer);
    // This also binds the buffer to the general target, which SetView relies on when it names no
    // buffer.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _viewBuffer);
    // Colours arrive already multiplied by their alpha, from the shaders as from the textures, so
    // the source factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The sky lies at depth 1 exactly, so it needs "or equal" to pass where the depth is still 1.
    glDepthFunc(GL_LEQUAL);
}

GlPainter::~GlPainter() {
    glDeleteBuffers(1, &_viewBuffer);
}

// A driver that draws in software runs both sides of every branch, so what can be is settled by constants.
bool GlPainter::BuildPrograms(bool softShadows, std::string& error) {
    // A silhouette is drawn as if this many metres nearer the eye, so that it shows through what stands well in front
    // of its figure, and not through the ground that a foot dips into.
    constexpr std::string_view kSolid = "const float nearer = 0.0; const float grow = 0.0;";
    constexpr std::string_view kSilhouetteMargin = "const float nearer = 0.3; const float grow = 0.0;";
    // An outline's width, of the figure's distance from the eye: some four pixels in a picture 768 high.
    constexpr std::string_view kOutlineWidth = "const float nearer = 0.0; const float grow = 0.004;";
    // The ".0" is needed because the shading language turns no whole number into a float by
    // itself: figure 1 gives "const float figure = 1.0;".
    const auto toon = [&](int figure) {
        return fmt::format("{} const float figure = {}.0; const bool softShadows = {};", kSolid, figure, softShadows);
    };
    for (std::size_t slot = 0; slot < _flat.size(); ++slot) {
        if (!_flat[slot].Build(Shaders::kFlat, fmt::format("const int lastSlot = {};", slot), error)) return false;
    }
    // The chain stops at the first program that fails, so no later build can overwrite its error.
    return _sky.Build(Shaders::kSky, "", error) && _scenery.Build(Shaders::kToon, toon(0), error) &&
           _figure.Build(Shaders::kToon, toon(1), error) &&
           _shadow.Build(Shaders::kShadow, std::string(kSolid), error) &&
           _silhouette.Build(Shaders::kSilhouette, std::string(kSilhouetteMargin), error) &&
           _outline.Build(Shaders::kOutline, std::string(kOutlineWidth), error) &&
           _effect.Build(Shaders::kEffect, "", error);
}

void GlPainter::SetView(const Shaders::View& view) const {
    glBufferData(GL_UNIFORM_BUFFER, sizeof(view), &view, GL_STREAM_DRAW);
}

// All four states are set at each call, so nothing is left over from the draw before. Solid means
// culled, unblended and writing depth; callers that need a mixture change single states
// afterwards.
void GlPainter::Switch(const GlProgram& program, bool testsDepth, bool isSolid) {
    program.Use();
    Set(GL_DEPTH_TEST, testsDepth);
    Set(GL_CULL_FACE, isSolid);
    Set(GL_BLEND, !isSolid);
    glDepthMask(isSolid);
}

// `count` is in indices, three to a triangle.
void GlPainter::Call(const GlGeometry& geometry, std::size_t first, std::size_t count) {
    geometry.Draw(first, count);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(count / 3);
}

// The vertex shader makes the three corners from their numbers alone, so no vertex array is bound.
// Depth is tested but not written.
void GlPainter::PaintSky() {
    Switch(_sky, true, false);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

void GlPainter::Paint(const DrawList& list, bool skyBehind) {
    // All effects of the list share one buffer, and each effect draw picks its range of indices
    // from it, so it is filled before the loop.
    _effects.Fill(std::as_bytes(list.effectVertices()), list.effectIndices(), GL_STREAM_DRAW);
    for (const DrawList::Draw& draw : list.draws()) {
        const bool hides = draw.kind == DrawList::Draw::Kind::Solid && draw.tint.a >= 1;
        // What blends needs the sky beneath it already. With tints of 1, 1 and 0.5 the sky comes
        // before the third draw; the exchange keeps it from coming twice.
        if (!hides && std::exchange(skyBehind, false)) PaintSky();
        switch (draw.kind) {
            case DrawList::Draw::Kind::Solid:
                if (draw.outline) {
                    PaintOutline(list, draw);
                } else if (draw.behind) {
                    PaintBehind(list, draw);
                } else {
                    PaintSolid(list, draw);
                }
                break;
            case DrawList::Draw::Kind::Effect: PaintEffect(list, draw); break;
            case DrawList::Draw::Kind::Flat: PaintFlat(*draw.batch); break;
        }
    }
    if (skyBehind) PaintSky();
}

// Each draw must have a mesh, as its kind is not looked at. Both sides of the faces are drawn, so
// culling goes off again after Switch.
void GlPainter::PaintDepths(const DrawList& list) {
    Switch(_shadow, true, true);
    glDisable(GL_CULL_FACE);
    for (const DrawList::Draw& draw : list.draws()) {
        // For a solid, `first` and `count` are rows of bones, three to a bone; for an effect they
        // are indices.
        glUniform4fv(_shadow.bones, draw.count, &list.boneRows()[draw.first].x);
        Call(GlResources::Of(*draw.mesh), 0, draw.mesh->indices.size());
    }
}

void GlPainter::PaintSolid(const DrawList& list, const DrawList::Draw& draw) {
    const GlProgram& program = draw.isFigure ? _figure : _scenery;
    Switch(program, true, true);
    if (draw.tint.a < 1) glEnable(GL_BLEND);
    glUniform4fv(program.bones, draw.count, &list.boneRows()[draw.first].x);
    glUniform4f(program.tint, draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a);
    glUniform4f(program.flash, draw.flash.r, draw.flash.g, draw.flash.b, draw.flash.a);
    Call(GlResources::Of(*draw.mesh), 0, draw.mesh->indices.size());
}

// The reversed depth test passes only where something nearer has already written its depth, so the
// things that hide the figure must be drawn earlier. Depth stays unwritten, or the silhouette
// would count as an obstacle itself.
void GlPainter::PaintBehind(const DrawList& list, const DrawList::Draw& draw) {
    Switch(_silhouette, true, true);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    PaintTinted(_silhouette, list, draw);
    glDepthFunc(GL_LEQUAL);
}

// Culling the front leaves the far side of the swollen shape. As it writes no depth, the figure
// drawn later can cover its middle.
void GlPainter::PaintOutline(const DrawList& list, const DrawList::Draw& draw) {
    Switch(_outline, true, true);
    if (draw.tint.a < 1) glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glCullFace(GL_FRONT);
    PaintTinted(_outline, list, draw);
    glCullFace(GL_BACK);
}

void GlPainter::PaintTinted(const GlProgram& program, const DrawList& list, const DrawList::Draw& draw) {
    glUniform4fv(program.bones, draw.count, &list.boneRows()[draw.first].x);
    glUniform4f(program.tint, draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a);
    Call(GlResources::Of(*draw.mesh), 0, draw.mesh->indices.size());
}

void GlPainter::PaintEffect(const DrawList& list, const DrawList::Draw& draw) {
    Switch(_effect, !draw.onTop, false);
    // Without sprites white is bound, not whatever a flat batch left on unit 0.
    _resources.Bind(list.usesSprites() ? EffectSprite::Sheet() : nullptr, 0);
    Call(_effects, draw.first, draw.count);
}

void GlPainter::PaintFlat(Batch2D& batch) {
    constexpr float kFarAway = 1e9f;
    constexpr float kHardEdge = 1e-3f;
    // Finds the last slot in use, which picks the program. Gaps below it are bound as white: with
    // textures in slots 0 and 2, slot 1 is white. Without textures slot 0 still is.
    int lastSlot = Batch2D::kTextureSlots - 1;
    while (lastSlot > 0 && !batch.textures[lastSlot]) --lastSlot;
    const GlProgram& program = _flat[lastSlot];
    Switch(program, false, false);
    for (int slot = 0; slot <= lastSlot; ++slot) _resources.Bind(batch.textures[slot].get(), slot);
    const Clip2D clip = batch.clip.value_or(Clip2D{Vec2(-kFarAway), Vec2(kFarAway), Vec2(1)});
    glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, &batch.localToWorld[0].x);
    glUniform4f(program.clip, clip.min.x, clip.min.y, clip.max.x, clip.max.y);
    // The shader multiplies by these, so a softness of 4 becomes 0.25 and a point 2 units inside
    // is half shown. The lower bound keeps a softness of 0 from dividing by zero.
    glUniform3f(program.fade, 1 / std::max(clip.softness.x, kHardEdge), 1 / std::max(clip.softness.y, kHardEdge),
                batch.alpha);
    Call(GlResources::Of(batch), 0, batch.indices.size());
}

}  // namespace Ostrevan::inline Engine
