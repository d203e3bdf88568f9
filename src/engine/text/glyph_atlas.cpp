/*
 * Renders glyphs as distance fields on first request and packs them into square texture pages. Get
 * remembers each picture by face id and glyph index; on a miss Render makes the field, has
 * MakeRoom find a place, copies it there and moves the pen on. A page fills in shelves, rows as
 * high as their tallest glyph. A full page is replaced by a new one and lives on through the
 * images that share it.
 */
#include "engine/text/glyph_atlas.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include <algorithm>

#include "engine/render/texture.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr int kPageSize = 2048;
constexpr FT_Int kSpread = 11;  // Pixels from the contour to either end of the field.
constexpr float kContour = 128;
constexpr int kWidestEdge = 16;  // Any lower and the cut would show the border of the glyph's box.

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphImage& GlyphAtlas::Get(const Face& face, unsigned index) {
    const auto [entry, isNew] = _images.try_emplace({face.id, index});
    // A glyph that fails to render is remembered as blank and not tried again.
    if (isNew) entry->second = Render(face, index);
    return entry->second;
}

std::uint8_t GlyphAtlas::EdgeFor(float ems) {
    // A lower edge gives a fatter glyph: 0 ems cut at 128, and 0.05 ems are 2.8 of the 11 pixels,
    // which gives 95. At 0.2 ems the result is below zero and is held at 16.
    const int edge = ToInt(kContour * (1 - ems * Font::kPixelsPerEm / kSpread));
    return static_cast<std::uint8_t>(std::clamp(edge, kWidestEdge, 255));
}

GlyphImage GlyphAtlas::Render(const Face& face, unsigned index) {
    // The field is taken from a bitmap, since the one from outlines goes wrong where contours overlap.
    const FT_GlyphSlot slot = face.handle->glyph;
    FT_Property_Set(slot->library, "bsdf", "spread", &kSpread);
    if (FT_Load_Glyph(face.handle, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    // The size is read after the second render, which adds the spread on each side: a glyph 20
    // pixels wide has a field of 42.
    const int width = static_cast<int>(slot->bitmap.width);
    const int height = static_cast<int>(slot->bitmap.rows);
    MakeRoom(width, height);
    _page->Update(_penX, _shelfY, width, height, slot->bitmap.buffer);

    GlyphImage image;
    image.texture = _page;
    image.uvTopLeft = Vec2(_penX, _shelfY) / float{kPageSize};
    image.uvBottomRight = Vec2(_penX + width, _shelfY + height) / float{kPageSize};
    image.min = Vec2(slot->bitmap_left, slot->bitmap_top - height) / float{Font::kPixelsPerEm};
    image.max = Vec2(slot->bitmap_left + width, slot->bitmap_top) / float{Font::kPixelsPerEm};
    _penX += width + 1;
    _shelfHeight = std::max(_shelfHeight, height + 1);
    return image;
}

void GlyphAtlas::MakeRoom(int width, int height) {
    // With the pen at 2000, a field 60 wide would end at 2060, so it starts a new shelf.
    if (_penX + width > kPageSize) {
        _shelfY += _shelfHeight;
        _penX = _shelfHeight = 0;
    }
    if (_page && _shelfY + height <= kPageSize) return;
    _page = std::make_shared<Texture>("glyphs", kPageSize, kPageSize, Texture::Format::Alpha);
    _penX = _shelfY = _shelfHeight = 0;
}

}  // namespace Ostrevan::inline Engine
