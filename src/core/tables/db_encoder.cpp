/*
 * Masks text with a repeating byte mask and stores it as Base64 with three symbols swapped, and
 * turns that back into text. The mask is applied by XOR, so EncodeBytes undoes itself and serves
 * both directions; decoding takes the steps of encoding in reverse order.
 */
#include "core/tables/db_encoder.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <array>

#include "engine/base/base64.h"

namespace Ostrevan {
namespace {

constexpr std::array<uint8_t, 13> kMask{0x5B, 0xE2, 0x17, 0x9C, 0x41, 0xD8, 0x6E, 0xA3, 0x2D, 0xF4, 0x80, 0x39, 0xC7};
constexpr std::string_view kStandardSymbols = "+/=";
constexpr std::string_view kStoredSymbols = "!@~";

// The two symbol sets have nothing in common, so a replaced symbol is never replaced again.
std::string SwapSymbols(std::string text, std::string_view from, std::string_view to) {
    for (size_t i = 0; i < from.size(); ++i) std::ranges::replace(text, from[i], to[i]);
    return text;
}

// ICU puts U+FFFD in place of malformed sequences; pure ASCII skips that round trip.
std::string ToValidUtf8(std::string text) {
    if (std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; })) return text;
    std::string valid;
    return icu::UnicodeString::fromUTF8(text).toUTF8String(valid);
}

}  // namespace

std::string DbEncoder::DecodeDb(std::string_view bytes) {
    const auto decoded = FromBase64(SwapSymbols(std::string(bytes), kStoredSymbols, kStandardSymbols));
    if (!decoded) return ToValidUtf8(std::string(bytes));

    std::string text(decoded->begin(), decoded->end());
    EncodeBytes(text);
    return ToValidUtf8(std::move(text));
}

std::string DbEncoder::Encode(std::string_view text) {
    std::string bytes(text);
    EncodeBytes(bytes);
    return SwapSymbols(ToBase64(AsBytes(bytes)), kStandardSymbols, kStoredSymbols);
}

// Masks and unmasks. Blocks are counted from the end, and a block of one byte stays as it is.
void DbEncoder::EncodeBytes(std::string& bytes) {
    // Of 14 bytes the last 13 are masked, the very last with kMask[0], and byte 0 stays.
    for (size_t left = bytes.size(); left > 1;) {
        const size_t count = std::min(left, kMask.size());
        for (size_t k = 0; k < count; ++k) bytes[--left] ^= static_cast<char>(kMask[k]);
    }
}

}  // namespace Ostrevan
