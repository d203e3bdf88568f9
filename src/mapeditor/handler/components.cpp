#include "mapeditor/components.h"
#include "engine/render/camera.h"
#include "engine/scene/register_components.h"
#include "mapeditor/handler/use_map_mouse_to_cam.h"
#include "mapeditor/handler/use_map_working_data.h"

namespace Ostrevan::Ingame::UseMap {

// The editor's settings handler, updater, map loading, theme manager and touch input.
void RegisterEditorHandlerComponents() {
    RegisterComponents<UseMapMouseToCam, UseMapWorkingData>();
}

}  // namespace Ostrevan::Ingame::UseMap
