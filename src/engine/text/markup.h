#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrevan::inline Engine {

// A text with its colour codes taken out: "[RRGGBB]" starts a colour and "[-]" returns to the one before.
// Any other bracket is ordinary text.
struct MarkedText {
    std::u32string characters;
    std::vector<std::optional<std::uint32_t>> colors;  // 0xRRGGBB for each character; empty for the label's own.

    static MarkedText Parse(std::string_view text, bool readCodes);
};

// The text as it is read on screen.
std::string StripColorCodes(std::string_view text);

}  // namespace Ostrevan::inline Engine
