#include "mapeditor/components.h"

namespace Ostrevan::Ingame::UseMap {

// The user-map strings, the battle on a user map, budgets and the editor's data lookups.
void RegisterEditorIoComponents() {}

}  // namespace Ostrevan::Ingame::UseMap
