/*
 * Refreshes the save button and warning text when SetBadMsg has marked them stale; other calls
 * return at once.
 */
#include "mapeditor/ui/use_map_msg_mngr.h"

#include "mapeditor/board/i_use_map_path_checker.h"
#include "mapeditor/handler/i_use_map_save_checker.h"
#include "mapeditor/panel/map_setting_mode.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapMsgMngr::UpdateMsg(MapSettingMode* panel) {
    if (!panel || !_badMsg) return;
    _badMsg = false;
    const bool changed = _saveChecker && _saveChecker->IsUseMapChanged();
    panel->EnableSaveButton(changed);
    std::string text = changed ? panel->notSavedText : std::string();
    if (_pathChecker && !_pathChecker->HasPath()) {
        // The line break is needed only between two messages; a missing path alone starts on the
        // first line.
        if (changed) text += "\r\n";
        text += panel->noPathText;
    }
    panel->ShowWarningText(text);
}

}  // namespace Ostrevan::Ingame::UseMap
