#include "mapeditor/components.h"
#include "engine/render/camera.h"
#include "engine/scene/register_components.h"
#include "mapeditor/handler/use_map_editor_link.h"
#include "mapeditor/handler/use_map_mouse_to_cam.h"
#include "mapeditor/handler/use_map_setting_handler_impl.h"
#include "mapeditor/handler/use_map_setting_updater.h"
#include "mapeditor/handler/use_map_theme_mngr.h"
#include "mapeditor/handler/use_map_working_data.h"

namespace Ostrevan::Ingame::UseMap {

// The editor's settings handler, updater, map loading, theme manager and touch input. The battle builder, which
// stands below the editor, opens it through the link supplied here.
void RegisterEditorHandlerComponents() {
    RegisterComponents<UseMapMouseToCam, UseMapSettingHandlerImpl, UseMapSettingUpdater, UseMapThemeMngr,
                       UseMapWorkingData>();
    Control::IUseMapEditor::Supply(&UseMapEditorLink::Get());
}

}  // namespace Ostrevan::Ingame::UseMap
