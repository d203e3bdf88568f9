#pragma once

#include "battle/model/targeting/targeting.h"

namespace Ostrevan::Ingame::Model {

// Gives each unit its targeting, and owns the pools that those share.
class TargetingMngr {
public:
    void MakeCtrl(Unit* unit);

private:
    LinkedListNodePool<Targeting> _pool;
    // Declared before the lists, which give their borrowed room back to it.
    CandidateList::Room _candidateRoom;
    LinkedListNodePool<CandidateList> _candidatePool;
};

}  // namespace Ostrevan::Ingame::Model
