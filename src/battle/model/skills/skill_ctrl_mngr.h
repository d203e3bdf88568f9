#pragma once

#include "battle/model/skills/skill_ctrl.h"
#include "battle/model/skills/skill_random_start_ctrl.h"

namespace Ostrevan::Ingame::Model {

// Gives each unit its skill controller, and owns the pools that those share.
class SkillCtrlMngr {
public:
    void MakeCtrl(Unit* unit);

private:
    static constexpr int kInitialStartSplit = 2;

    LinkedListNodePool<SkillCtrl> _pool;
    LinkedListNodePool<Skill> _skillPool;
    LinkedListNodePool<Cool> _coolPool;
    SkillRandomStartCtrl _randomStartCtrl{kInitialStartSplit};
};

}  // namespace Ostrevan::Ingame::Model
