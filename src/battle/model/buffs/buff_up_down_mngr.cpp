/*
 * Draws a unit's controller from a pool and allocates a side's, handing both the shared pools; a
 * null argument is ignored.
 */
#include "battle/model/buffs/buff_up_down_mngr.h"

namespace Ostrevan::Ingame::Model {

void BuffUpDownMngr::MakeUnitCtrl(Unit* unit) {
    if (unit) BuffUpDownUnit::Make(_unitCtrlPool)->SetUnit(*unit, _statPool, _buffPool, _recvdPool);
}

void BuffUpDownMngr::MakeSumCtrl(Team* team) {
    if (team) _sumCtrls.push_back(std::make_unique<BuffUpDownSumCtrl>(*team, _sumPool, _recvdPool));
}

}  // namespace Ostrevan::Ingame::Model
