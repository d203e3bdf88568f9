/*
 * Searches the user's traps and tokens in order and returns pointers into those containers, so a
 * result lasts only as long as the container is left unchanged.
 */
#include "mapeditor/panel/trap_level_up_lookup.h"

#include "core/tables/db_trap.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UseMap::TrapLevelUpLookup {

const Trap* FindOwnedTrap(const User* user, int trapId) {
    if (!user) return nullptr;
    for (const Trap& trap : user->traps) {
        if (trap.trap_id == trapId) return &trap;
    }
    return nullptr;
}

const Token* FindTrapTokens(const User* user, int trapId) {
    if (!user) return nullptr;
    // Tokens are stored by type and not by trap id, so the trap's table row supplies the type to
    // look for.
    const int tokenType = DbTrap::instance()->GetInt(trapId, DbTrap::Int::tokenType);
    for (const Token& token : user->tokens) {
        if (token.type == tokenType) return &token;
    }
    return nullptr;
}

int GetTrapTokenCount(const User* user, int trapId) {
    const Token* token = FindTrapTokens(user, trapId);
    return token ? token->stack : 0;
}

}  // namespace Ostrevan::Ingame::UseMap::TrapLevelUpLookup
