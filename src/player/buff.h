#pragma once

#include "core/tables/db_buff.h"
#include "engine/base/fields.h"

namespace Ostrevan {

// A timed bonus of the player's.
struct Buff {
    Buff() = default;
    explicit Buff(UserBuffType buffType) : type(buffType) {}

    // Starts it, or starts it again.
    void Update();
    int GetEndTime() const;
    int GetRestTime() const;
    bool isOn() const { return GetRestTime() > 0; }

    UserBuffType type{};
    int timer = 0;
    OSV_FIELDS(type, timer)
};

}  // namespace Ostrevan
