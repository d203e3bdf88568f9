/*
 * Builds the label in two cached stages: the name with its level, then the full text with the
 * count. The setters mark only the stages that their value affects, and GetText rebuilds what is
 * marked. A new count therefore reuses the name without another table lookup.
 */
#include "mapeditor/ui/use_map_trap_name.h"

#include "battle/setup/records/use_map_unit_data.h"
#include "core/tables/db_trap.h"
#include "core/text/db_local.h"
#include "core/text/level_text.h"
#include "mapeditor/panel/map_setting_mode.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapTrapName::SetTrapId(int trapId) {
    if (_trapId == trapId) return;
    _trapId = trapId;
    _badText = _badNameLevel = true;
}

void UseMapTrapName::SetLevel(int level) {
    if (_level == level) return;
    _level = level;
    _badText = _badNameLevel = true;
}

void UseMapTrapName::SetCount(int count) {
    if (_count == count) return;
    _count = count;
    _badText = true;
}

void UseMapTrapName::UpdateNameLevel(const Setting::UseMapUnitData* data, const MapSettingMode* panel) {
    if (!_badNameLevel || !data || !panel) return;
    _badNameLevel = false;
    if (data->IsGround()) {
        const DbLocal* local = DbLocal::instance();
        _nameLevel = local ? local->GetStr(panel->groundNameLocalId) : std::string();
        return;
    }
    const DbTrap* table = DbTrap::instance();
    _nameLevel = _trapId < 1 || !table ? std::string() : table->GetLocalStr(_trapId, DbTrap_Local::name);
    // The level is added only to a name that was found, so a failed lookup does not leave a bare
    // level.
    if (data->IsLevelOn() && !_nameLevel.empty()) _nameLevel = FormatLevel(LevelForms::NameDotted, _nameLevel, _level);
}

const std::string& UseMapTrapName::GetText(const Setting::UseMapUnitData* data, const MapSettingMode* panel) {
    // When something needed is absent, the last text is returned and the mark stays set, so a
    // later call tries again.
    if (!_badText || !data || !panel || !DataMngr::instance()) return _text;
    _badText = false;
    UpdateNameLevel(data, panel);
    _text = _nameLevel;
    // With 3 placed and a limit of 10, the name is followed by " (3/10)"; an empty name gives
    // "(3/10)" with no leading space. A limit of zero or less adds no count.
    if (data->maxCount > 0) {
        if (!_nameLevel.empty()) _text += " ";
        _text += "(" + std::to_string(_count) + "/" + std::to_string(data->maxCount) + ")";
    }
    return _text;
}

}  // namespace Ostrevan::Ingame::UseMap
