#include "outgame/competitive/components.h"

namespace Ostrevan::Outgame {

void RegisterCompetitiveComponents() {
    RegisterSprintComponents();
}

}  // namespace Ostrevan::Outgame
