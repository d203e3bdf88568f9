#include "mapeditor/tutorial/map_tutorial.h"

#include "mapeditor/panel/map_setting_mode.h"

namespace Ostrevan::Ingame::UseMap {

void MapTutorial::Quit(QuitCallback onQuit) {
    // Leaving before the last step stops the chain and keeps the counter, so the tutorial starts again next time.
    StopTutorialAll();
    if (onQuit) onQuit();
}

void MapTutorial::SetCurrent(MapSettingMode* mode) {
    if (mode) mode->SetMapTutorial(this);
}

void MapTutorial::ClearCurrent(MapSettingMode* mode) {
    if (mode) mode->ClearMapTutorial(this);
}

}  // namespace Ostrevan::Ingame::UseMap
