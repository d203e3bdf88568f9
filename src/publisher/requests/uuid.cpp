#include "publisher/requests/uuid.h"

#include <array>
#include <ctime>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/services/wall_clock.h"

using namespace Ostrevan;

namespace Palunex {

namespace {

constexpr double kTicksPerSecond = 1e7;
constexpr uint64_t kTicksFrom1582To1970 = 122192928000000000;
constexpr uint64_t kVersion1 = 0x1000;
constexpr uint64_t kVariant = 0x80;
constexpr int kNodeBytes = 6;

double LocalNow() {
    const std::time_t now = ToInt64(WallClock::Now());
    std::tm date{};
    localtime_r(&now, &date);
    return WallClock::Now() + static_cast<double>(date.tm_gmtoff);
}

// One step of the generator, which keeps 15 bits of its state.
uint64_t NextClockSequence() {
    UUID::g_nSeed = UUID::g_nSeed * 214013 + 2531011;
    return (UUID::g_nSeed >> 16) & 0x7FFF;
}

// Draws fill the node two bytes at a time, low byte first; its first byte is odd, which marks a node that is no
// network address. Only the three draws that the node keeps are taken from the game's random source, so that a new
// profile leaves the stream where recorded games expect it.
std::array<uint8_t, kNodeBytes> RandomNode() {
    std::array<uint8_t, kNodeBytes> buffer{};
    for (int pair = 0; pair < kNodeBytes / 2; ++pair) {
        const int draw = Random::Range(0, 0xFFFF);
        buffer[2 * pair] = static_cast<uint8_t>(draw & 0xFF);
        buffer[2 * pair + 1] = static_cast<uint8_t>(draw >> 8);
    }
    buffer[0] |= 1;
    return buffer;
}

}  // namespace

std::string UUID::M_Create_UUID() {
    const double now = LocalNow();
    const uint64_t ticks = ToInt64(now * kTicksPerSecond) + kTicksFrom1582To1970;
    const std::array<uint8_t, kNodeBytes> node = RandomNode();
    g_nSeed = ToInt64(now);
    const uint64_t sequence = NextClockSequence();
    return fmt::format("{:08X}-{:04X}-{:04X}-{:02X}{:02X}-{:02X}", ticks & 0xFFFF'FFFF, (ticks >> 32) & 0xFFFF,
                       (ticks >> 48) | kVersion1, ((sequence >> 8) & 0x3F) | kVariant, sequence & 0xFF,
                       fmt::join(node, ""));
}

}  // namespace Palunex
