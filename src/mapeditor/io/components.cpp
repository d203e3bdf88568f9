#include "mapeditor/components.h"

#include "engine/scene/register_components.h"
#include "mapeditor/io/use_map_io.h"

namespace Ostrevan::Ingame::UseMap {

// The user-map strings, the battle on a user map, budgets and the editor's data lookups.
void RegisterEditorIoComponents() {
    RegisterComponents<UseMapIO>();
}

}  // namespace Ostrevan::Ingame::UseMap
