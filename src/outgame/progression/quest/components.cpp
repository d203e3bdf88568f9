/*
 * Registers the quest components with the scene engine in a single call. Each type is named as a
 * template argument, so a type left out isn't registered here.
 */
#include "outgame/progression/components.h"

#include "engine/scene/register_components.h"
#include "outgame/progression/quest/quest_button.h"
#include "outgame/progression/quest/quest_mode_view_v2.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shop/reward_v2.h"

namespace Ostrevan::Outgame {

void RegisterQuestComponents() {
    RegisterComponents<QuestTabV2, QuestCardTabV2, QuestTabListV2, QuestCardTabListV2, QuestViewV2, QuestListV2,
                       QuestModeViewV2, QuestButton>();
}

}  // namespace Ostrevan::Outgame
