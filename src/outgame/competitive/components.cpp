/*
 * Registers the components of the competitive screens, one group after another.
 */
#include "outgame/competitive/components.h"

namespace Ostrevan::Outgame {

void RegisterCompetitiveComponents() {
    RegisterLeagueComponents();
    RegisterSprintComponents();
    RegisterLeagueBattleComponents();
}

}  // namespace Ostrevan::Outgame
