#include "mapeditor/components.h"

namespace Ostrevan::Ingame::UseMap {

// The editor's board: blocks, geometry, path check, boss room, overlays and population.
void RegisterEditorBoardComponents() {}

}  // namespace Ostrevan::Ingame::UseMap
