/*
 * Splits a text into characters and a list of colours of the same length, so that one index serves
 * both. Open colours form a stack: in "[FF0000]a[00FF00]b[-]c" the a is red, the b green and the c
 * red again.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/text/unicode.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr std::u32string_view kEndCode = U"[-]";
constexpr size_t kColorCodeLength = 8;

std::optional<std::uint32_t> ReadColorCode(std::u32string_view text) {
    if (text.size() < kColorCodeLength || text[0] != '[' || text[kColorCodeLength - 1] != ']') return std::nullopt;
    const std::string digits = Unicode::Encode(text.substr(1, kColorCodeLength - 2));
    const char* end = digits.data() + digits.size();
    std::uint32_t color = 0;
    // All six digits must be read. "[12345G]" stops at the G, so it stays ordinary text.
    if (std::from_chars(digits.data(), end, color, 16).ptr != end) return std::nullopt;
    return color;
}

}  // namespace

MarkedText MarkedText::Parse(std::string_view text, bool readCodes) {
    const std::u32string source = Unicode::Decode(text);
    MarkedText marked;
    std::vector<std::uint32_t> open;
    for (std::u32string_view rest = source; !rest.empty();) {
        if (const auto color = readCodes ? ReadColorCode(rest) : std::nullopt) {
            open.push_back(*color);
            rest.remove_prefix(kColorCodeLength);
        } else if (readCodes && rest.starts_with(kEndCode)) {
            // An end code with no colour open is still taken out of the text.
            if (!open.empty()) open.pop_back();
            rest.remove_prefix(kEndCode.size());
        } else {
            // A tab becomes a space first, or the test for control characters would drop it and
            // join two words. Line feeds are kept, since the layout splits paragraphs at them.
            const char32_t c = rest[0] == '\t' ? U' ' : rest[0];
            rest.remove_prefix(1);
            if (c != '\n' && Unicode::IsControl(c)) continue;
            marked.characters += c;
            marked.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
        }
    }
    return marked;
}

std::string StripColorCodes(std::string_view text) {
    return Unicode::Encode(MarkedText::Parse(text, true).characters);
}

}  // namespace Ostrevan::inline Engine
