#include "battle/model/stage/stage_progress.h"

#include "battle/setup/records/trigger_data.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Ingame::Model {

bool SuitsStageProgress(const Setting::TriggerData& data) {
    const SceneMngr* scenes = SceneMngr::instance();
    if (scenes && scenes->GetSceneType() != 0) return false;
    const int stageLevel = scenes ? scenes->GetSceneLevel() : 0;
    const Progress* progress = CurrentUser() ? CurrentUser()->GetProgress() : nullptr;
    const int progressLevel = progress ? progress->level : 0;
    return stageLevel >= progressLevel ? data.unclearedStage : data.clearedStage;
}

}  // namespace Ostrevan::Ingame::Model
