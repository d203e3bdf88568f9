#include "mapeditor/components.h"
#include "engine/scene/register_components.h"
#include "mapeditor/view/use_map_anim_ctrl.h"

namespace Ostrevan::Ingame::UseMap {

// The board's view and the units' views, pool and animation.
void RegisterEditorViewComponents() {
    RegisterComponents<UseMapAnimCtrl>();
}

}  // namespace Ostrevan::Ingame::UseMap
