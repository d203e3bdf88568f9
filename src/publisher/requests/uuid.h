#pragma once

#include <cstdint>
#include <string>

namespace Palunex {

// Time-based identifiers in the layout of RFC 4122 version 1, with a random node.
class UUID {
public:
    // 36 characters, in capitals.
    static std::string M_Create_UUID();

    // The state of the clock sequence's generator, seeded anew from the clock for each identifier.
    static inline uint64_t g_nSeed = 0;
};

}  // namespace Palunex
