#pragma once

namespace Ostrevan::Ingame::Model {

// Which side a team is, seen from the player.
enum class TeamType { None = 0, MyTeam = 1, MyMainEnemyTeam = 2 };

// The role a unit takes when it joins its team.
enum class RoleType { None = 0, LeaderOrBoss = 1, Wyvel = 2, MultiWaveBase = 3, SingleWaveBase = 4 };

}  // namespace Ostrevan::Ingame::Model
