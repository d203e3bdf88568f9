#pragma once

#include <string>

#include "engine/render/batch_2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_resources.h"
#include "engine/render/graphics.h"

namespace Ostrevan::inline Engine {

// Turns draw lists into calls of the graphics library, into whatever target is bound.
class GlPainter {
public:
    explicit GlPainter(const GlResources& resources);
    ~GlPainter();

    bool BuildPrograms(bool softShadows, std::string& error);

    void SetView(const Shaders::View& view) const;
    // Fills what nothing has been drawn on yet.
    void PaintSky();
    // With `skyBehind` the sky is painted once the solid things are there, which spares the pixels they hide.
    void Paint(const DrawList& list, bool skyBehind);
    void PaintDepths(const DrawList& list);

    DrawStats stats;

private:
    void Switch(const GlProgram& program, bool testsDepth, bool isSolid);
    void PaintSolid(const DrawList& list, const DrawList::Draw& draw);
    void PaintBehind(const DrawList& list, const DrawList::Draw& draw);
    void PaintOutline(const DrawList& list, const DrawList::Draw& draw);
    // Draws a skinned figure in one colour with the program and the state already set.
    void PaintTinted(const GlProgram& program, const DrawList& list, const DrawList::Draw& draw);
    void PaintEffect(const DrawList& list, const DrawList::Draw& draw);
    void PaintFlat(Batch2D& batch);
    void Call(const GlGeometry& geometry, std::size_t first, std::size_t count);

    const GlResources& _resources;
    GlProgram _sky, _scenery, _figure, _shadow, _silhouette, _outline, _effect;
    std::array<GlProgram, Batch2D::kTextureSlots> _flat;  // by the last texture slot in use
    GlGeometry _effects;
    GlTexture _grain;
    GLuint _viewBuffer = 0;
};

}  // namespace Ostrevan::inline Engine
