#include "outgame/competitive/components.h"

namespace Ostrevan::Outgame {

void RegisterCompetitiveComponents() {
    RegisterSprintComponents();
    RegisterLeagueBattleComponents();
}

}  // namespace Ostrevan::Outgame
