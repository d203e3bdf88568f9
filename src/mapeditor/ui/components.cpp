#include "mapeditor/components.h"

namespace Ostrevan::Ingame::UseMap {

// The editor's UI manager, trap mode, palette buttons, level-up panel, theme selection and purchase pop-up.
void RegisterEditorUiComponents() {}

}  // namespace Ostrevan::Ingame::UseMap
