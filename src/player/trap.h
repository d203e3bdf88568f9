#pragma once

#include "engine/base/fields.h"

namespace Ostrevan {

// A trap that the player owns for building maps.
struct Trap {
    int trap_id = 0;
    int level = 0;
    OSV_FIELDS(trap_id, level)
};

}  // namespace Ostrevan
