#pragma once

#include "core/mngr.h"
#include "engine/base/fields.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::Setting {

// Marks the root of a stage template and says which stage it is.
class SceneData : public Component {
public:
    enum class SceneType { Test = -1, Stage, Racing, StageTutorial, Tower, Sprint };

    SceneType sceneType = SceneType::Stage;
    int id = 0;

    OSV_FIELDS(sceneType, id)
};

// Marks the root scene's node of battle-wide data.
class SystemData : public Mngr<SystemData> {};

// Marks the root scene's node of battle-wide view data.
class SystemViewData : public Mngr<SystemViewData> {};

}  // namespace Ostrevan::Ingame::Setting
