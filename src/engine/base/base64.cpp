/*
 * Converts bytes to Base64 and back by shifting them through a 32-bit store, in which `held`
 * counts the low bits not yet passed on; older bits stay above them until masked or cut off.
 */
#include "engine/base/base64.h"

#include <array>

namespace Ostrevan::inline Engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> kValues = [] {
    std::array<int8_t, 256> values{};
    // -1 marks the characters outside the alphabet.
    values.fill(-1);
    for (int8_t value = 0; value < 64; ++value) values[kAlphabet[value]] = value;
    return values;
}();

}  // namespace

std::string ToBase64(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    uint32_t bits = 0;
    int held = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (held += 8; held >= 6; held -= 6) text += kAlphabet[bits >> (held - 6) & 63];
    }
    // The leftover bits are filled up with zeros: the byte 77 gives 'T' and leaves the bits 01,
    // which become 16, 'Q', and the text ends as "TQ==".
    if (held > 0) text += kAlphabet[bits << (6 - held) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int held = 0;
    size_t letters = 0;
    size_t padding = 0;
    for (const char letter : text) {
        if (letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n') continue;
        ++letters;
        if (letter == '=') {
            ++padding;
            continue;
        }
        const int value = kValues[static_cast<uint8_t>(letter)];
        if (value < 0 || padding > 0) return std::nullopt;
        bits = bits << 6 | value;
        held += 6;
        // `held` drops before the shift: after two letters it goes from 12 to 4, and the cast cuts
        // off older bits.
        if (held >= 8) bytes.push_back(static_cast<uint8_t>(bits >> (held -= 8)));
    }
    // Padding counts as letters, so "TQ" and "TQ=" both fail.
    if (letters % 4 != 0 || padding > 2) return std::nullopt;
    return bytes;
}

}  // namespace Ostrevan::inline Engine
