#include "mapeditor/components.h"

namespace Ostrevan::Ingame::UseMap {

// The editor's settings handler, updater, map loading, theme manager and touch input.
void RegisterEditorHandlerComponents() {}

}  // namespace Ostrevan::Ingame::UseMap
