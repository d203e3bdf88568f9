/*
 * Hands a unit a pooled reaction list that shares this manager's buff id maker and reaction pool.
 */
#include "battle/model/combat/deal_on_hit_mngr.h"

namespace Ostrevan::Ingame::Model {

void DealOnHitMngr::MakeCtrl(Unit* unit) {
    if (unit) DealOnHit::Make(_pool)->SetUnit(*unit, _buffIdMaker, _dealMakerPool);
}

}  // namespace Ostrevan::Ingame::Model
