#include "mapeditor/components.h"

namespace Ostrevan::Ingame::UseMap {

// The editor's units, their makers and manager, their blocks and no-more-trap ranges.
void RegisterEditorUnitComponents() {}

}  // namespace Ostrevan::Ingame::UseMap
