/*
 * Appends a checksum member to a profile's JSON text, and later takes it off again to test it.
 * Seal and Open both hash the whole object with its closing brace, so the two must build that text
 * alike.
 */
#include "player/profile_seal.h"

#include <cstdint>

#include <fmt/format.h>

namespace Ostrevan::ProfileSeal {
namespace {

constexpr size_t kDigits = 16;

// FNV-1a: it catches damage, not intent.
uint64_t Checksum(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
    return hash;
}

std::string Head() {
    return fmt::format(R"(,"{}":")", kKey);
}

}  // namespace

std::string Seal(std::string_view json) {
    // The brace comes off so that the member can follow the last one: {"a":1} becomes
    // {"a":1,"checksum":"..."} with 16 hex digits.
    json.remove_suffix(json.ends_with('}') ? 1 : 0);
    return fmt::format(R"({}{}{:016x}"}})", json, Head(), Checksum(fmt::format("{}}}", json)));
}

std::optional<Opened> Open(std::string_view text) {
    const std::string head = Head();
    const size_t tail = head.size() + kDigits + 2;
    if (text.size() < tail + 1 || text.substr(text.size() - tail, head.size()) != head || !text.ends_with("\"}"))
        return Opened{std::string(text), false};
    const std::string json = fmt::format("{}}}", text.substr(0, text.size() - tail));
    const std::string_view digits = text.substr(text.size() - kDigits - 2, kDigits);
    if (digits != fmt::format("{:016x}", Checksum(json))) return std::nullopt;
    return Opened{json, true};
}

}  // namespace Ostrevan::ProfileSeal
