#pragma once

#include <optional>

#include "engine/math/math.h"

namespace Ostrevan::Ingame::UI {

// Tells when a held stick walks the leader nowhere: he has kept within a small reach of one spot for a while, though
// the stick was pushed all that time. A leader who stops against a rock, a hedge or the edge of a cliff is told so,
// while one who slides along a wall, or turns, walks on and is not.
class HeldStickWatch {
public:
    static constexpr float kReach = 0.4f;      // metres on the ground that still count as standing
    static constexpr float kStillTime = 1.0f;  // seconds that a push may go without moving him

    // Once a frame: `now` in seconds of the battle, `leader` where he stands, or none while the stick is let go or he
    // may not walk. Whether he has stood still under the push for long enough.
    bool Update(float now, std::optional<Vec3> leader);
    void Reset() { _from.reset(); }

private:
    std::optional<Vec3> _from;  // where he stood when the push began, or when he last moved
    float _since = 0;
};

}  // namespace Ostrevan::Ingame::UI
