/*
 * Turns a text into glyph quads. Measuring and drawing both go through layout(), which works only
 * when a change has reset _layoutLanguage or the fonts' language version has moved on, and which
 * looks among the kept layouts before making one. Build then stacks passes of AddGlyphs, from the
 * shadow at the back to the letters in front.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"

namespace Ostrevan::inline Engine {

namespace {

// In ems.
constexpr float kOutlineWidth = 0.085f;
// At a font size of 50 this is a drop of 3.5 units.
constexpr float kShadowDrop = 0.07f;
constexpr float kCapitalHeight = 0.72f;
constexpr float kItalicSlant = 0.2f;

}  // namespace

std::string Label::printedText() const {
    return _colorCodes ? StripColorCodes(_text) : _text;
}

const TextLayout& Label::layout() const {
    // An empty optional equals no number, so a reset always gets past this line.
    if (_layoutLanguage == Font::languageVersion()) return _layouts.front().layout;
    TextBox box;
    box.fontSize = static_cast<float>(_fontSize);
    box.minFontSize = box.fontSize * _shrinkTo;
    box.width = authoredSize().x;
    box.height = authoredSize().y;
    box.maxLines = _maxLines;
    // Strokes grow on both sides, so each character needs twice the weight: 0.05 at size 40 adds 4
    // units.
    box.spacing = _spacing + Vec2(2 * _weight * box.fontSize, 0);
    box.align = PivotPoint(pivot()).x;
    box.colorCodes = _colorCodes;
    const bool bold = _fontStyle == FontStyle::Bold || _fontStyle == FontStyle::BoldAndItalic;
    const int language = Font::languageVersion();
    _layoutLanguage = language;
    // Whatever shapes the layout has to be compared here, or a stale one would be reused. Unused
    // entries have no language and so never match.
    const auto kept = std::ranges::find_if(_layouts, [&](const LaidText& laid) {
        return laid.language == language && laid.box == box && laid.bold == bold && laid.text == _text &&
               laid.font == _font;
    });
    if (kept != _layouts.end()) {
        // Using C in A, B, C, D gives C, A, B, D, so the last entry is the one unused for longest.
        std::rotate(_layouts.begin(), kept, kept + 1);
        return _layouts.front().layout;
    }
    // The oldest gives its room to the new one.
    std::rotate(_layouts.begin(), _layouts.end() - 1, _layouts.end());
    // References returned earlier point into this array, so they may show another text after a
    // later call.
    LaidText& laid = _layouts.front();
    laid.layout.Remake(_text, Font::Get(_font, bold), box);
    laid.text = _text;
    laid.font = _font;
    laid.bold = bold;
    laid.box = box;
    laid.language = language;
    return laid.layout;
}

Vec2 Label::textOrigin() const {
    // A pivot point of (0.5, 0.5) puts the corner of a 200 by 40 text at (-100, 20).
    Vec2 origin = (Vec2(0, 1) - PivotPoint(pivot())) * printedSize();
    // A paragraph that reads from the right hangs on the right side. A single line stays by whatever it stands beside.
    if (layout().rightToLeft && layout().lineCount > 1 && origin.x == 0) origin.x = localSize().x - printedSize().x;
    return origin;
}

void Label::Build(Quads& quads) const {
    // Noted before the early return, so that a text with nothing to draw does not count as
    // outdated.
    _builtLanguage = Font::languageVersion();
    const float size = layout().fontSize;
    if (size <= 0) return;
    const bool outlined = _effect == Effect::Outline || _effect == Effect::OutlineAndShadow;
    const bool shadowed = _effect == Effect::Shadow || _effect == Effect::OutlineAndShadow;
    // Dividing by the size asked for, not the shrunk one, lets effects shrink along: a drop of 4
    // at size 40 is 0.1 em, which is 2 units once the text shrinks to 20.
    const Vec2 ems =
        _effectDistance == Vec2(0) ? Vec2(kOutlineWidth, kShadowDrop) : _effectDistance / static_cast<float>(_fontSize);
    const float outline = outlined ? ems.x : 0;
    // The shadow is grown by the outline too, so it matches the outlined letters.
    if (shadowed) AddGlyphs(quads, {0, -ems.y * size}, outline, _effectColor);
    if (outlined) AddGlyphs(quads, {}, outline, _effectColor);
    AddGlyphs(quads, {}, 0, std::nullopt);
}

void Label::AddGlyphs(Quads& quads, Vec2 offset, float grow, std::optional<Color> color) const {
    const float size = layout().fontSize;
    const Vec2 origin = textOrigin() + offset;
    const bool italic = _fontStyle == FontStyle::Italic || _fontStyle == FontStyle::BoldAndItalic;
    for (const TextLayout::Glyph& glyph : layout().glyphs) {
        const GlyphImage& image = GlyphAtlas::instance().Get(*glyph.face, glyph.index);
        if (!image.texture) continue;
        Vertex2D style;
        style.edge = GlyphAtlas::EdgeFor(grow + (glyph.face->bearsWeight ? _weight : 0));
        // The pass's colour wins, then a colour code in the text, then the widget's colour.
        const Color top = color ? *color : glyph.color ? Color::FromRgb(*glyph.color) : drawnColor();
        const Color foot = color ? top : top * _gradient;

        Quad quad = Quad::Make({image.min, image.max}, image.uvTopLeft, image.uvBottomRight, style, image.texture);
        for (Vertex2D& corner : quad.corners) {
            const Vec2 at = corner.position;
            // Heights are in ems from the baseline: 0 gives the foot colour and 0.72 the top one.
            // Unclamped, the gradient runs on through parts below the baseline or above the
            // capitals.
            corner.color = ToBytes(LerpUnclamped(foot, top, at.y / kCapitalHeight));
            // The slant leaves the baseline in place and moves a corner 0.5 em above it 0.1 em to
            // the right.
            corner.position = origin + glyph.pen + Vec2(at.x + (italic ? at.y * kItalicSlant : 0), at.y) * size;
        }
        quads.push_back(std::move(quad));
    }
}

}  // namespace Ostrevan::inline Engine
