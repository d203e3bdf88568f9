#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

namespace Ostrevan::inline Engine {

// A text's layout, with what it was made of.
struct LaidText {
    TextLayout layout;
    std::string text, font;
    bool bold = false;
    TextBox box;
    std::optional<int> language;
};

// Draws a text, aligned to the widget's pivot. With a width the text wraps; when it exceeds the height or the most
// lines allowed it shrinks, and at the smallest size it is cut short with an ellipsis. A length left at 0 follows the
// text.
class Label : public Widget {
public:
    enum class Effect { None, Shadow, Outline, OutlineAndShadow };

    const std::string& text() const { return _text; }
    void SetText(std::string_view text) { Change(_text, text); }
    // Without the colour codes.
    std::string printedText() const;
    // Turn them off for what other players wrote.
    bool colorCodes() const { return _colorCodes; }
    void SetColorCodes(bool on) { Change(_colorCodes, on); }

    // The family of an installed font; empty for the game's own. Other scripts fall back by themselves.
    const std::string& font() const { return _font; }
    void SetFont(std::string_view family) { Change(_font, family); }
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style) { Change(_fontStyle, style); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { Change(_fontSize, size); }
    // Extra room between characters and between lines.
    Vec2 spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
    // 0 is no limit.
    int maxLineCount() const { return _maxLines; }
    void SetMaxLineCount(int count) { Change(_maxLines, count); }

    Effect effectStyle() const { return _effect; }
    void SetEffectStyle(Effect effect) { Repaint(_effect, effect); }
    const Color& effectColor() const { return _effectColor; }
    void SetEffectColor(const Color& color) { Repaint(_effectColor, color); }
    // The outline's width and the shadow's drop. At 0 they follow the font size.
    Vec2 effectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vec2 distance) { Repaint(_effectDistance, distance); }

    const TextLayout& layout() const;
    Vec2 printedSize() const { return layout().size; }
    // Where the layout's top left corner lies in the node's space.
    Vec2 textOrigin() const;

    OSV_DERIVED_FIELDS(Widget, StoredAs("text", _text), StoredAs("font", _font), StoredAs("fontStyle", _fontStyle),
                       StoredAs("fontSize", _fontSize), StoredAs("shrinkTo", _shrinkTo), StoredAs("weight", _weight),
                       StoredAs("spacing", _spacing), StoredAs("maxLines", _maxLines),
                       StoredAs("colorCodes", _colorCodes), StoredAs("gradient", _gradient),
                       StoredAs("effect", _effect), StoredAs("effectColor", _effectColor),
                       StoredAs("effectDistance", _effectDistance))

protected:
    Vec2 ContentSize() const override { return printedSize(); }
    void Build(Quads& quads) const override;
    bool IsOutdated() const override { return _builtLanguage != Font::languageVersion(); }
    void OnChanged() override { _layoutLanguage.reset(); }

private:
    // One pass over the glyphs, grown by `grow` ems; without `color` they take their own.
    void AddGlyphs(Quads& quads, Vec2 offset, float grow, std::optional<Color> color) const;

    std::string _text;
    std::string _font;
    FontStyle _fontStyle = FontStyle::Bold;
    int _fontSize = 32;
    float _shrinkTo = 0.5f;  // The smallest size, as a part of the font size.
    float _weight = 0;       // Thickens the strokes on each side, in ems.
    Vec2 _spacing;
    int _maxLines = 0;
    bool _colorCodes = true;
    Color _gradient;  // Multiplies the colour toward the foot of the letters.
    Effect _effect = Effect::None;
    Color _effectColor = Color::FromRgb(0x16132b);
    Vec2 _effectDistance;

    static constexpr size_t kLayoutsKept = 4;

    mutable std::optional<int> _layoutLanguage;  // None while the layout is stale.
    // The layout in use first, then those before it, kept: a label that goes back and forth between a few shapes, as
    // a message trying its places, lays out each of them once.
    mutable std::array<LaidText, kLayoutsKept> _layouts;
    mutable int _builtLanguage = 0;
};

}  // namespace Ostrevan::inline Engine
