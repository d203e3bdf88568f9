/*
 * Makes an aura zone around a team's leader or boss when the team's survival card count has
 * changed. SetTeam and Destroy keep the links between team and controller in step, and MakeAura
 * without a team gives the controller back.
 */
#include "battle/model/processors/leader_aura.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/view/units/unit_anim_ctrl.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void LeaderAuraCtrl::SetTeam(Team* team) {
    _team = team;
    // Differs even from a count of 0, so the first MakeAura is not skipped.
    _survivalCardCount = -1;
    team->SetLeaderAuraCtrl(this);
}

void LeaderAuraCtrl::MakeAura() {
    if (!_team) return Destroy();
    const int count = _team->GetSurvivalCardCount();
    Unit* leader = _team->GetLeaderOrBoss();
    if (count == _survivalCardCount || !leader || leader->IsFlagOn(UnitFlag::State_Die)) return;
    // Noted only once a living leader is found; until then later calls try again.
    _survivalCardCount = count;

    const View::UnitAnimCtrl* anim = leader->GetView()->GetAnim();
    int zoneIndex;
    if (anim && anim->TryGetLeaderAuraZoneIndex(count, zoneIndex) && zoneIndex >= 0) {
        ModelHandler::instance()->MakeZone(leader->GetWorldMask(), leader, leader, zoneIndex, true, count);
    }
}

void LeaderAuraCtrl::Destroy() {
    if (Team* team = std::exchange(_team, nullptr)) team->SetLeaderAuraCtrl(nullptr);
    ReturnToPool();
}

void LeaderAuraMngr::MakeCtrl(Team* team) {
    if (team) LeaderAuraCtrl::Make(_pool)->SetTeam(team);
}

}  // namespace Ostrevan::Ingame::Model
