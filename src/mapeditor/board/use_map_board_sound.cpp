/*
 * Passes each board sound straight on to the panel's method of the same name, after checking the
 * pointer for null.
 */
#include "mapeditor/board/use_map_board_sound.h"

#include "mapeditor/panel/map_setting_mode.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapBoardSound::PlayTrapModeTrapSound() {
    if (_mapSettingMode) _mapSettingMode->PlayTrapModeTrapSound();
}

void UseMapBoardSound::PlayDeleteModeTrapSound() {
    if (_mapSettingMode) _mapSettingMode->PlayDeleteModeTrapSound();
}

}  // namespace Ostrevan::Ingame::UseMap
