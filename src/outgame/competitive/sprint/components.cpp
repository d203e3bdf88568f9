#include "outgame/competitive/components.h"

#include "engine/scene/register_components.h"

namespace Ostrevan::Outgame {

void RegisterSprintComponents() {}

}  // namespace Ostrevan::Outgame
