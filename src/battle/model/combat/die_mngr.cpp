/*
 * Turns requests to die into running deaths, at once or after a delay. Delayed requests wait in a
 * list sorted by remaining time, so CountTimer only has to look at its head, and they pass through
 * the same Start as the direct ones.
 */
#include "battle/model/combat/die_mngr.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_berserker.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void DieMngr::Start(Unit* unit, int dealerTeamId, bool deathFall, bool instant, bool canActivateBerserker,
                    bool toHideGoldBox) {
    if (!unit) return;
    if (const IDie* running = unit->GetDie()) {
        // A fall replaces an ordinary death but not another fall. An instant death replaces both,
        // and nothing replaces an instant one.
        const bool replaces = !running->IsInstant() && (instant || (deathFall && !running->IsDeathFall()));
        if (!replaces) return;
    }
    // Tested after the running death, so a unit that is already dying does not activate through a
    // request that was turned down.
    if (canActivateBerserker && unit->GetBerserker()) {
        unit->GetBerserker()->Activate();
        return;
    }
    Die::Make(_pool)->SetUnit(*unit, dealerTeamId, deathFall, instant, toHideGoldBox);
}

void DieMngr::Start(UnitId* id, int dealerTeamId, bool canActivateBerserker) {
    if (id && id->valid)
        Start(ModelHandler::instance()->GetUnit(id), dealerTeamId, false, false, canActivateBerserker, false);
}

void DieMngr::Resv(UnitId* id, int dealerTeamId, float delay) {
    if (!id || !id->valid) return;
    Resvd* entry = _resvdPool.MakeItem();
    entry->unitId = id;
    entry->dealerTeamId = dealerTeamId;
    entry->restTime = delay;

    // Walks the links themselves, so inserting at the head needs no special case. Equal times keep
    // their order: a new 2 in 1, 2, 3 goes behind the old 2.
    Resvd** link = &_resvdHead;
    while (*link && (*link)->restTime <= delay) link = &(*link)->nextNode;
    entry->nextNode = std::exchange(*link, entry);
}

void DieMngr::CountTimer(float elapsedTime) {
    for (Resvd* entry = _resvdHead; entry; entry = entry->nextNode) entry->restTime -= elapsedTime;
    while (_resvdHead && _resvdHead->restTime <= 0) {
        Resvd* due = _resvdHead;
        // Unlinked before Start, so that a reservation made during it meets an intact list. The
        // link is set to null because the pool takes whole chains, as ResetMngr shows.
        _resvdHead = std::exchange(due->nextNode, nullptr);
        Start(due->unitId, due->dealerTeamId, false);
        _resvdPool.Add(due);
    }
}

void DieMngr::ResetMngr() {
    _resvdPool.Add(std::exchange(_resvdHead, nullptr));
}

}  // namespace Ostrevan::Ingame::Model
