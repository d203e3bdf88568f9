/*
 * Turns a line into placed glyphs with the raqm library. Shape looks the line up by font,
 * direction and characters, and calls ShapeNow on a miss. That has ChooseFaces pick a face for
 * each character, hands the choice to raqm and converts the result to ems. Lines are shared and
 * constant, so a caller can keep one after it has been forgotten here.
 */
#include "engine/text/shaper.h"

#include <raqm.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/text/unicode.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr size_t kRememberedLines = 4096;
// raqm measures in 64ths of a pixel: an advance of 1792 is 28 pixels, or half an em.
constexpr float kEmsPerUnit = 1.f / (64 * Font::kPixelsPerEm);

int requests = 0;

// Marks and joiners stay with the face of the letter before them, or they could not attach to it.
std::vector<const Face*> ChooseFaces(std::u32string_view line, Font& font) {
    std::vector<const Face*> faces;
    for (const char32_t c : line) {
        const Face* previous = faces.empty() ? nullptr : faces.back();
        const bool attaches =
            previous && (Unicode::IsInvisible(c) || (Unicode::IsMark(c) && FT_Get_Char_Index(previous->handle, c)));
        const Face* face = attaches ? previous : font.FaceFor(c);
        // Without a face for the character, the main one draws its box. ShapeNow has checked that
        // there is a main face, so no entry is null.
        faces.push_back(face ? face : font.mainFace());
    }
    return faces;
}

ShapedLine ShapeNow(std::u32string_view line, Font& font, bool rightToLeft) {
    if (line.empty() || !font.mainFace()) return {};
    const std::vector<const Face*> faces = ChooseFaces(line, font);
    const std::vector<std::uint32_t> characters(line.begin(), line.end());

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> raqm(raqm_create(), raqm_destroy);
    raqm_set_text(raqm.get(), characters.data(), characters.size());
    raqm_set_par_direction(raqm.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(raqm.get(), FT_LOAD_NO_HINTING);
    // Left alone, the shaper would pick letter forms by the machine's locale and not by the font.
    raqm_set_language(raqm.get(), "und", 0, characters.size());
    // Each character is a range of its own, counted in the text set above, so the text has to be
    // set first.
    for (size_t i = 0; i < faces.size(); ++i) raqm_set_freetype_face_range(raqm.get(), faces[i]->handle, i, 1);
    if (!raqm_layout(raqm.get())) return {};

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(raqm.get(), &count);
    const auto ems = [](int units) { return static_cast<float>(units) * kEmsPerUnit; };
    ShapedLine shaped;
    for (size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& glyph = glyphs[i];
        // The cluster is the index of a character in the line, so it finds the face as well. From
        // right to left the clusters fall as the glyphs go on.
        shaped.push_back({faces[glyph.cluster], glyph.index, static_cast<int>(glyph.cluster), ems(glyph.x_advance),
                          ems(glyph.x_offset), ems(glyph.y_offset)});
    }
    return shaped;
}

}  // namespace

std::shared_ptr<const ShapedLine> Shaper::Shape(std::u32string_view line, Font& font, bool rightToLeft) {
    static std::map<std::tuple<const Font*, bool, std::u32string>, std::shared_ptr<const ShapedLine>> remembered;
    ++requests;
    // The whole store is emptied at the limit, even if it holds this line. It happens before the
    // lookup, or the reference taken next would dangle.
    if (remembered.size() >= kRememberedLines) remembered.clear();
    // The address can stand for the font, since Font::Get keeps those it made.
    auto& shaped = remembered[{&font, rightToLeft, std::u32string(line)}];
    if (!shaped) shaped = std::make_shared<ShapedLine>(ShapeNow(line, font, rightToLeft));
    return shaped;
}

int Shaper::requestCount() {
    return requests;
}

}  // namespace Ostrevan::inline Engine
