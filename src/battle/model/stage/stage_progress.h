#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// Whether a trigger that is meant only for a first clear, or only for a replay, belongs in the running battle.
bool SuitsStageProgress(const Setting::TriggerData& data);

}  // namespace Ostrevan::Ingame::Model
