/*
 * Takes a targeting from the pool for a non-null unit and wires both together.
 */
#include "battle/model/targeting/targeting_mngr.h"

namespace Ostrevan::Ingame::Model {

void TargetingMngr::MakeCtrl(Unit* unit) {
    if (unit) Targeting::Make(_pool)->SetUnit(*unit, _candidatePool, _candidateRoom);
}

}  // namespace Ostrevan::Ingame::Model
