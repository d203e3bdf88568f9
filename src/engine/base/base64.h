// Standard Base64 with padding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrevan::inline Engine {

std::string ToBase64(std::span<const uint8_t> bytes);
// White space is skipped; none for any other text that is not Base64.
std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);

// The same memory seen as bytes or as text.
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace Ostrevan::inline Engine
