/*
 * Summons a team's Wyvel, either at a given place or, after a cooldown, through its leader.
 * StartRespawnCool starts the wait on the leader's skill control and raises _onRespawnCool;
 * CountTimer polls until the wait is over and calls Respawn. Both ways pick a model from the same
 * pool and hand the summoning to the model handler.
 */
#include "battle/model/spawn/wyvel_spawner.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/common/summon_args.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_model_id.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

void WyvelSpawner::SetTeam(Team* team, Setting::UnitModelId* modelIds) {
    _team = team;
    _modelIds = modelIds;
    _onRespawnCool = false;
    team->SetWyvelSpawner(this);
}

bool WyvelSpawner::TrySelectModel(int& modelId) {
    if (!_team || !_modelIds) return false;
    int coSpawnCount = 0;
    // The pool is reset before each pick, so a pick does not depend on what earlier ones left. The
    // co-spawn count is dropped, as each call summons by model id alone.
    _modelIds->ResetSpawnable();
    return _modelIds->TrySelectRandom(true, modelId, coSpawnCount);
}

void WyvelSpawner::Spawn(Node* startPosTr) {
    if (!startPosTr) return;
    // A direct spawn cancels a waiting respawn, even if no model can then be picked.
    _onRespawnCool = false;
    int modelId = 0;
    if (!TrySelectModel(modelId)) return;
    ModelHandler::instance()->ResvSummon({.pos = startPosTr->Position(),
                                          .forward = startPosTr->Forward(),
                                          .modelId = modelId,
                                          .teamId = _team->GetTeamId(),
                                          .roleType = RoleType::Wyvel});
}

void WyvelSpawner::StartRespawnCool(float cool) {
    if (Unit* leader = _team ? _team->GetLeaderOrBoss() : nullptr) {
        leader->GetSkillCtrl()->StartWyvelCool(cool, /*forRespawn=*/true);
    }
    _onRespawnCool = true;
}

void WyvelSpawner::CountTimer(float) {
    if (!_onRespawnCool || !_team) return;
    Unit* leader = _team->GetLeaderOrBoss();
    // A dead leader only delays the respawn: the flag stays up and is tested again in the next
    // step.
    if (!IsDead(leader) && !leader->GetSkillCtrl()->IsOnWyvelCool()) Respawn();
}

void WyvelSpawner::Respawn() {
    // Lowered before the pick, so a failed pick is not repeated every step.
    _onRespawnCool = false;
    int modelId = 0;
    if (TrySelectModel(modelId)) ModelHandler::instance()->ResvSummonWyvel(_team->GetLeaderOrBoss(), modelId);
}

void WyvelSpawner::Destroy() {
    if (_team) std::exchange(_team, nullptr)->SetWyvelSpawner(nullptr);
    _modelIds = nullptr;
    ReturnToPool();
}

void WyvelSpawnerMngr::MakeCtrl(Team* team, Setting::UnitModelId* modelIds) {
    if (team && modelIds) WyvelSpawner::Make(_pool)->SetTeam(team, modelIds);
}

}  // namespace Ostrevan::Ingame::Model
