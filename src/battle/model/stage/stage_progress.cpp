/*
 * Chooses between a trigger's uncleared and cleared flags by comparing the scene level with the
 * progress level, and refuses scene types other than 0.
 */
#include "battle/model/stage/stage_progress.h"

#include "battle/model/common/model_handler.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/setup/scenes/scene_mngr.h"

namespace Ostrevan::Ingame::Model {

bool SuitsStageProgress(const Setting::TriggerData& data) {
    const SceneMngr* scenes = SceneMngr::instance();
    if (scenes && scenes->GetSceneType() != 0) return false;
    const int stageLevel = scenes ? scenes->GetSceneLevel() : 0;
    const IModelHandler* model = ModelHandler::instance();
    const int progressLevel = model ? model->GetProgressLevel() : 0;
    // With progress 5, level 5 reads unclearedStage and level 4 reads clearedStage. Without scenes
    // and model both levels are 0, which reads unclearedStage.
    return stageLevel >= progressLevel ? data.unclearedStage : data.clearedStage;
}

}  // namespace Ostrevan::Ingame::Model
