/*
 * Keeps one anchor spot with its time, moving both when the leader strays past the reach; a push
 * counts as stuck once the anchor is old enough.
 */
#include "battle/ui/manager/held_stick_watch.h"

namespace Ostrevan::Ingame::UI {

bool HeldStickWatch::Update(float now, std::optional<Vec3> leader) {
    if (!leader) {
        _from.reset();
        return false;
    }
    const Vec2 walked(leader->x - (_from ? _from->x : leader->x), leader->z - (_from ? _from->z : leader->z));
    // Squares are compared: 0.3 by 0.2 metres gives 0.13, under 0.16, so the anchor stays; 0.3 by
    // 0.3 gives 0.18 and restarts the wait.
    if (!_from || glm::dot(walked, walked) > kReach * kReach) {
        _from = leader;
        _since = now;
        return false;
    }
    return now - _since >= kStillTime;
}

}  // namespace Ostrevan::Ingame::UI
