/*
 * Finds which of a team's registered units is closest to an enemy leader, using the search
 * inherited from ClosestFinder on the ground grid of the team's own world. Registered units stay
 * listed between queries, while the leaders are gathered for one query and cleared after its
 * search. Both lists get fresh positions just before the search.
 */
#include "battle/model/spawn/spawn_pos_selector.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/team.h"

namespace Ostrevan::Ingame::Model {

void SpawnPosSelector::SetTeam(Team* team) {
    _team = team;
    team->SetSpawnPosSelector(this);
}

void SpawnPosSelector::AddSpawnPos(Unit* unit) {
    _spawnNodeList.Add(MakeNode(unit));
}

Unit* SpawnPosSelector::GetSpawnPos() {
    if (!_team || !_spawnNodeList.GetHead()) return nullptr;
    IModelHandler* model = ModelHandler::instance();
    const BoolGrid* ground = model->GetGroundOnOff(_team->GetWorldMask());
    if (!ground) return nullptr;

    for (const Team* team : LastToFirst(model->GetTeams())) {
        if (team->GetAllianceId() != _team->GetAllianceId()) _leaderNodeList.Add(MakeNode(team->GetLeaderOrBoss()));
    }
    if (!_leaderNodeList.GetHead()) return nullptr;

    UpdateNodePos(_spawnNodeList);
    UpdateNodePos(_leaderNodeList);
    Node* closest = FindClosest(_leaderNodeList, _spawnNodeList, ground);
    ClearNodeList(_leaderNodeList);
    return closest ? closest->GetUnit() : nullptr;
}

void SpawnPosSelector::Destroy() {
    if (_team) std::exchange(_team, nullptr)->SetSpawnPosSelector(nullptr);
    ClearNodeList(_spawnNodeList);
    ClearNodeList(_leaderNodeList);
}

void SpawnPosSelectorMngr::MakeCtrl(Team* team) {
    if (!team) return;
    // Growing a deque at its end leaves the existing elements in place, so the selector pointers
    // handed to teams stay valid.
    SpawnPosSelector& selector = _selectors.emplace_back();
    selector.SetItemPool(&_nodePool, &_posPool);
    selector.SetTeam(team);
}

}  // namespace Ostrevan::Ingame::Model
