#pragma once

#include <string>

namespace Palunex {

// Time-based identifiers in the layout of RFC 4122 version 1, with a random node.
class UUID {
public:
    // 36 characters, in capitals.
    static std::string M_Create_UUID();
};

}  // namespace Palunex
