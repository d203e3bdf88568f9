#pragma once

// How the scene manager's play type and the tables shape a battle: its time, its levels and its teams' buffs. Without a
// scene manager there are no rules.

namespace Ostrevan {
class SceneMngr;
class User;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::Model {
class BuffIdMaker;
class Team;
}  // namespace Ostrevan::Ingame::Model

namespace Ostrevan::Ingame::Control {

// The row of the stage table for the scene manager's stage type and level.
int GetStageRowId(const SceneMngr& scenes);
// The monsters' level, which is also the level that the HUD shows.
int GetStageUnitLevel(const SceneMngr& scenes);
// In seconds; 0 for none.
int GetTimeLimit();
bool CanMimic();

void SetUnitLevels(Model::Team& myTeam, Model::Team& monsterTeam, const User* user);
// The buffs bought in the shop.
void AddTeamBuffs(Model::Team& myTeam, bool tutorialBuffs, Model::BuffIdMaker& buffIdMaker);
// What an opponent's league tier does to its monsters.
void AddMonsterTeamDebuffs(Model::Team& monsterTeam, const User* enemy, Model::BuffIdMaker& buffIdMaker);

}  // namespace Ostrevan::Ingame::Control
