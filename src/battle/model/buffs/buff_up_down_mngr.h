#pragma once

#include <memory>
#include <vector>

#include "battle/model/buffs/buff_up_down_sum.h"
#include "battle/model/buffs/buff_up_down_unit.h"

namespace Ostrevan::Ingame::Model {

// Gives units and sides their buff controllers, and owns the pools that those share.
class BuffUpDownMngr {
public:
    void MakeUnitCtrl(Unit* unit);
    void MakeSumCtrl(Team* team);

private:
    LinkedListNodePool<BuffUpDownValue::Recvd> _recvdPool;
    LinkedListNodePool<BuffUpDown> _buffPool;
    LinkedListNodePool<BuffUpDownStat> _statPool;
    LinkedListNodePool<BuffUpDownUnit> _unitCtrlPool;
    LinkedListNodePool<BuffUpDownSum> _sumPool;
    std::vector<std::unique_ptr<BuffUpDownSumCtrl>> _sumCtrls;
};

}  // namespace Ostrevan::Ingame::Model
