#include "battle/setup/records/components.h"

#include "battle/setup/records/defense_cursor.h"
#include "battle/setup/records/portal_data.h"
#include "battle/setup/records/rune_skill_data.h"
#include "battle/setup/records/scene_data.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/records/unit_view_data.h"
#include "engine/scene/register_components.h"

namespace Ostrevan::Ingame::Setting {

void RegisterRecordComponents() {
    RegisterComponents<RuneSkillData, SceneData, SharedSystemData, SystemData, SystemViewData, UnitViewData>();
}

}  // namespace Ostrevan::Ingame::Setting
