#include "outgame/competitive/components.h"

namespace Ostrevan::Outgame {

void RegisterCompetitiveComponents() {
    RegisterLeagueComponents();
    RegisterSprintComponents();
}

}  // namespace Ostrevan::Outgame
