#pragma once

namespace Ostrevan {
class User;
struct Token;
struct Trap;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::UseMap {

// What the trap level-up view looks up in the profile; each takes the first match.
namespace TrapLevelUpLookup {

// The player's copy of the trap; none when the player does not own it.
const Trap* FindOwnedTrap(const User* user, int trapId);
// The player's tokens for the trap's level-ups; none counts as 0.
const Token* FindTrapTokens(const User* user, int trapId);
int GetTrapTokenCount(const User* user, int trapId);

}  // namespace TrapLevelUpLookup

}  // namespace Ostrevan::Ingame::UseMap
