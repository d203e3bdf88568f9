#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace Ostrevan::inline Engine {

// A glyph of a shaped line. Lengths are in ems, so that one shaping serves every font size.
struct ShapedGlyph {
    const Face* face = nullptr;
    unsigned index = 0;  // 0 is the box of a missing character.
    int character = 0;   // The first character of the line that it stands for.
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

using ShapedLine = std::vector<ShapedGlyph>;

// Turns one line of characters into glyphs from left to right: joined, kerned and with mixed directions resolved.
// Recent lines are remembered.
class Shaper {
public:
    static std::shared_ptr<const ShapedLine> Shape(std::u32string_view line, Font& font, bool rightToLeft);

    // How many lines were asked for since the program started.
    static int requestCount();
};

}  // namespace Ostrevan::inline Engine
