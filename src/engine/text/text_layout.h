#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/text/font.h"

namespace Ostrevan::inline Engine {

// The room a text has, and how it may use it.
struct TextBox {
    float fontSize = 32;
    float minFontSize = 32;  // The text shrinks down to this before it breaks a word or is cut short.
    float width = 0;         // 0 is no limit, here and in the next two.
    float height = 0;
    int maxLines = 0;
    Vec2 spacing{0};  // Extra room between characters and between lines, at the full font size.
    float align = 0;  // 0 left, 0.5 centre, 1 right.
    bool colorCodes = true;

    bool operator==(const TextBox&) const = default;
};

// A text broken into lines, with every glyph placed. Positions are measured from the top left corner of the block
// that the lines fill, with y up.
struct TextLayout {
    struct Glyph {
        const Face* face;
        unsigned index;
        int character;  // Its index in the text without colour codes.
        Vec2 pen;       // On the baseline.
        float advance;
        std::optional<std::uint32_t> color;
    };

    static TextLayout Make(std::string_view text, Font& font, const TextBox& box);
    // The same in place. A number that fits its box reuses the memory, since numbers change in every frame of a fight.
    void Remake(std::string_view text, Font& font, const TextBox& box);

    // Where the caret stands before a character, or after the last one: on the baseline.
    Vec2 CaretAt(int character) const;

    std::vector<Glyph> glyphs;
    Vec2 size{0};
    float fontSize = 0;  // After shrinking.
    int lineCount = 0;
    bool rightToLeft = false;
    bool overflows = false;  // It did not fit, and ends in an ellipsis or sticks out.
    bool missingGlyphs = false;
};

}  // namespace Ostrevan::inline Engine
