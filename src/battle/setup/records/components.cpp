/*
 * Hands the component types of the battle records to RegisterComponents in four calls, grouped
 * roughly by subject.
 */
#include "battle/setup/records/components.h"

#include "battle/setup/records/defense_cursor.h"
#include "battle/setup/records/defense_deck.h"
#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/defense_wave_data.h"
#include "battle/setup/records/field_mob_shuffler.h"
#include "battle/setup/records/map_block_pool.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/minimap_data.h"
#include "battle/setup/records/portal_data.h"
#include "battle/setup/records/rune_skill_data.h"
#include "battle/setup/records/scene_data.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/records/theme_changer.h"
#include "battle/setup/records/theme_setting.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/setup/records/tutorial_data.h"
#include "battle/setup/records/unit_view_data.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "engine/render/camera.h"
#include "engine/scene/register_components.h"

namespace Ostrevan::Ingame::Setting {

// The types are named as template arguments, so a new one needs its header included above as well
// as a place in one of the lists. BodyLocalPos, which its own Make attaches in code, is not
// listed.
void RegisterRecordComponents() {
    RegisterComponents<FieldMob, FieldMobShuffler, PortalData, PortalViewData, TriggerData, TutorialData>();
    // The user map's setting and unit records stand with the defense types, not with the map types
    // of the next call.
    RegisterComponents<DefenseCard, DefenseCursor, DefenseDeck, DefenseSetting, DefenseSpell_Missile, DefenseSpell_Zone,
                       DefenseWaveData, UseMapSettingData, UseMapUnitData>();
    RegisterComponents<MapBlockMaker, MapBlockPool, MapBlockSetting, MapData, MapSetting, MinimapData, ThemeChanger,
                       ThemeObjSet, ThemeSetting>();
    // The shared system types stand here together with the records of scenes, units and rune
    // skills.
    RegisterComponents<RuneSkillData, SceneData, SharedSystemData, SystemData, SystemViewData, UnitViewData>();
}

}  // namespace Ostrevan::Ingame::Setting
