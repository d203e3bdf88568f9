/*
 * Masks bytes with XOR and writes them as Base64 with three letters exchanged. EncodeMsg masks
 * first and then converts to text; DecodeMsg goes the other way, and the same masking pass
 * restores the bytes.
 */
#include "player/message_codec.h"

#include <algorithm>

#include "engine/base/base64.h"

namespace Ostrevan::MessageCodec {
namespace {

constexpr size_t kBlockSize = 61;
constexpr std::string_view kStandardLetters = "+/=";
constexpr std::string_view kSubstitutes = "-_~";

void ReplaceLetters(std::string& text, std::string_view from, std::string_view to) {
    // The letters are replaced one after another, which works because the two sets have no letter
    // in common.
    for (size_t index = 0; index < from.size(); ++index) std::ranges::replace(text, from[index], to[index]);
}

}  // namespace

void EncodeBytes(std::string& bytes) {
    size_t place = 0;
    // The mask counts from the end and starts over after 61 bytes: the last byte meets 0x5B, the
    // one before it 0x80. Bytes added or cut at the end would shift it for all the others.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        *byte = static_cast<char>(*byte ^ (place * 37 + 0x5B));
        if (++place == kBlockSize) place = 0;
    }
}

std::string EncodeToBase64(std::string_view bytes) {
    std::string text = ToBase64(AsBytes(bytes));
    ReplaceLetters(text, kStandardLetters, kSubstitutes);
    return text;
}

std::optional<std::string> DecodeFromBase64(std::string_view text) {
    std::string standard(text);
    ReplaceLetters(standard, kSubstitutes, kStandardLetters);
    const std::optional<std::vector<uint8_t>> bytes = FromBase64(standard);
    return bytes ? std::optional<std::string>(AsText(*bytes)) : std::nullopt;
}

std::string EncodeMsg(std::string text) {
    EncodeBytes(text);
    return EncodeToBase64(text);
}

std::string DecodeMsg(std::string_view payload) {
    std::optional<std::string> bytes = DecodeFromBase64(payload);
    // Failing to parse as Base64 is the only sign of a plain payload.
    if (!bytes) return std::string(payload);
    EncodeBytes(*bytes);
    return std::move(*bytes);
}

}  // namespace Ostrevan::MessageCodec
