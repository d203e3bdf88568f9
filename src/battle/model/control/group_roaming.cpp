/*
 * Makes a unit trail its group's leader until it learns of enemies. TryContinueRoaming orders the
 * moves, while UpdatePhy watches for the end of the roaming. An ordinary member is then destroyed,
 * but a guard stays attached with roaming off, waiting for LeaderMeetsBoss.
 */
#include "battle/model/control/group_roaming.h"

#include <algorithm>

#include "battle/model/common/model_handler.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/units/unit.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void GroupRoaming::SetUnit(Unit* unit, Unit* groupLeader, bool isGuard) {
    _owner = unit;
    _groupLeader.SetUnit(groupLeader);
    _isGuard = isGuard;
    _hasFollowOffset = false;
    _onRoaming = true;
    unit->GetView()->ShowDetectRange(true);
    unit->SetRoaming(this);
}

bool GroupRoaming::TryContinueRoaming() {
    if (!_onRoaming || !_owner || _owner->IsNoAction() || IsRooted(_owner)) return false;
    Unit* leader = _groupLeader.GetUnit();
    if (!leader) {
        _onRoaming = false;
        return false;
    }

    const float dist = std::sqrt(SqrDistXZ(_owner, leader));
    // The place beside the leader is drawn once, at the first decision, and then kept, so that the
    // unit does not wander between places.
    if (!std::exchange(_hasFollowOffset, true)) {
        _followRange = std::max(dist, MinFollowRange);
        _followOffset = RandomDirXZ() * _followRange;
    }
    // The farther behind, the faster: with a follow range of 4, a distance of 2 gives 0.5, 6 gives
    // 1.5, and 10 is capped at 2.
    const float speedScale = std::min(dist / _followRange, MaxMoveSpeedScale);
    ModelHandler::instance()->StartMoveToUnitOffset(_owner, leader, _followOffset, speedScale, nullptr);
    return true;
}

void GroupRoaming::UpdatePhy(float) {
    if (!_owner) return Destroy();
    if (!_owner->IsMonster() || !_owner->DoesKnowEnemies()) return;
    // A guard stays attached, to be told when the leader meets the boss.
    _onRoaming = false;
    if (!_isGuard) Destroy();
}

void GroupRoaming::LeaderMeetsBoss() {
    if (!_owner || !_isGuard) return;
    // Must precede Destroy, which clears _owner.
    _owner->SetVegetable();
    Destroy();
}

void GroupRoaming::Destroy() {
    if (_owner) {
        _owner->GetView()->ShowDetectRange(false);
        std::exchange(_owner, nullptr)->SetRoaming(nullptr);
    }
    _groupLeader.Clear();
    ReturnToPool();
}

void GroupRoamingMngr::MakeCtrl(Unit* unit, Unit* groupLeader, bool isGuard) {
    if (unit && groupLeader) GroupRoaming::Make(_pool)->SetUnit(unit, groupLeader, isGuard);
}

}  // namespace Ostrevan::Ingame::Model
