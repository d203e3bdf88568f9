/*
 * Takes a controller from the shared pool and binds it to the unit; a null unit gets none.
 */
#include "battle/model/skills/skill_ctrl_mngr.h"

namespace Ostrevan::Ingame::Model {

void SkillCtrlMngr::MakeCtrl(Unit* unit) {
    if (unit) SkillCtrl::Make(_pool)->SetUnit(*unit, _coolPool, _skillPool, _randomStartCtrl);
}

}  // namespace Ostrevan::Ingame::Model
