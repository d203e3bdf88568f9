#include "mapeditor/components.h"

namespace Ostrevan::Ingame::UseMap {

// The editor's panel, its selectors, messages, tooltips and the wave-base card selection.
void RegisterEditorPanelComponents() {}

}  // namespace Ostrevan::Ingame::UseMap
