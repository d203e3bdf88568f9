#include "mapeditor/components.h"

namespace Ostrevan::Ingame::UseMap {

// The board's view and the units' views, pool and animation.
void RegisterEditorViewComponents() {}

}  // namespace Ostrevan::Ingame::UseMap
