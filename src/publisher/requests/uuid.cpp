#include "publisher/requests/uuid.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/services/wall_clock.h"

using namespace Ostrevan;

namespace Palunex {

namespace {

constexpr double kTicksPerSecond = 1e7;
constexpr uint64_t kTicksFrom1582To1970 = 122192928000000000;
constexpr uint64_t kVersion1 = 0x1000;
constexpr uint64_t kVariant = 0x8000;
constexpr uint64_t kRandomNodeBit = 0x0100'0000'0000;

double LocalNow() {
    const std::time_t now = ToInt64(WallClock::Now());
    std::tm date{};
    localtime_r(&now, &date);
    return WallClock::Now() + static_cast<double>(date.tm_gmtoff);
}

uint64_t ClockSequence(uint64_t seed) {
    return ((seed * 214013 + 2531011) >> 16) & 0x3FFF;
}

uint64_t RandomNode() {
    uint64_t node = 0;
    for (int pair = 0; pair < 3; ++pair) node = node << 16 | Random::Range(0, 0xFFFF);
    return node | kRandomNodeBit;
}

}  // namespace

std::string UUID::M_Create_UUID() {
    const double now = LocalNow();
    const uint64_t ticks = ToInt64(now * kTicksPerSecond) + kTicksFrom1582To1970;
    return fmt::format("{:08X}-{:04X}-{:04X}-{:04X}-{:012X}", ticks & 0xFFFF'FFFF, (ticks >> 32) & 0xFFFF,
                       (ticks >> 48) | kVersion1, ClockSequence(ToInt64(now)) | kVariant, RandomNode());
}

}  // namespace Palunex
