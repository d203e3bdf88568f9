#include "outgame/competitive/components.h"

#include "engine/scene/register_components.h"
#include "outgame/competitive/sprint/sprint_ctrl_v2.h"
#include "outgame/competitive/sprint/sprint_links.h"
#include "outgame/competitive/sprint/sprint_view_v2.h"

namespace Ostrevan::Outgame {

void RegisterSprintComponents() {}

}  // namespace Ostrevan::Outgame
