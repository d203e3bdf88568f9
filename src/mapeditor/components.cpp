/*
 * Registers the editor's components area by area, so that start-up code needs a single call for
 * all of these groups.
 */
#include "mapeditor/components.h"

namespace Ostrevan::Ingame::UseMap {

void RegisterMapEditorComponents() {
    RegisterEditorHandlerComponents();
    RegisterEditorUnitComponents();
    RegisterEditorBoardComponents();
    RegisterEditorIoComponents();
    RegisterEditorUiComponents();
    RegisterEditorPanelComponents();
    RegisterEditorViewComponents();
    RegisterMapTutorialComponents();
}

}  // namespace Ostrevan::Ingame::UseMap
