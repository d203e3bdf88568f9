/*
 * Runs two lists of tile changes, those started by map data and those cast by units, and recycles
 * finished items through pools. CountTimer advances both lists and gathers their requests for a
 * death fall and for throwing units. The requests stay set until PopResvDeathFall and
 * StartAirborne take them, so several items in one step lead to a single reaction.
 */
#include "battle/model/map/tile_up_down_mngr.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/setup/records/tile_up_down_data.h"

namespace Ostrevan::Ingame::Model {

template <class Item>
void TileUpDownMngr::Count(Item& item, float elapsedTime) {
    bool deathFall, airborne;
    item.CountTimer(elapsedTime, deathFall, airborne);
    _resvDeathFall |= deathFall;
    _resvAirborne |= airborne;
}

template <class Item>
void TileUpDownMngr::CountAll(LinkedList<Item>& list, LinkedListNodePool<Item>& pool, float elapsedTime) {
    Item* prev = nullptr;
    // `prev` is the last item kept. When its follower is removed it stays put, so the next round
    // looks at the item that moved up.
    while (Item* item = list.GetNext(prev)) {
        Count(*item, elapsedTime);
        if (item->IsAlive()) {
            prev = item;
            continue;
        }
        item->Clear();
        pool.Add(list.PopNext(prev));
    }
}

void TileUpDownMngr::StartTileUpDown(int worldMask, const Setting::TileUpDownData* data) {
    if (!data || data->events.empty()) return;
    TileUpDownByMap* item = _byMapPool.MakeItem();
    item->Set(worldMask, data);
    _byMapList.Add(item);
    // Counting zero time lets events that are due at the start happen now. An item that ends here
    // stays listed until the next CountTimer.
    Count(*item, 0.0f);
}

void TileUpDownMngr::StartTileUpDown(int targetWorldMask, Unit* caster, Unit* target, int paramElem) {
    const Setting::TileUpDownParam* param =
        caster ? caster->GetModelEventParam()->GetTileUpDownParam(paramElem) : nullptr;
    if (!param) return;
    TileUpDownByUnit* item = _byUnitPool.MakeItem();
    // The head is passed before this item is added, so Set sees only older rises.
    item->Set(targetWorldMask, caster, target, param, _byUnitList.GetHead());
    _byUnitList.AddToHead(item);
}

void TileUpDownMngr::CountTimer(float elapsedTime) {
    CountAll(_byMapList, _byMapPool, elapsedTime);
    CountAll(_byUnitList, _byUnitPool, elapsedTime);
}

void TileUpDownMngr::StartAirborne() {
    IModelHandler* model = ModelHandler::instance();
    // The request is used up even when the model does not allow throwing at the moment; it is not
    // kept for a later step.
    if (!std::exchange(_resvAirborne, false) || !model->CanTileUpAirborne()) return;
    for (Team* team : LastToFirst(model->GetTeams())) {
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            if (unit->IsFlagOn(NoAirborneMask)) continue;
            // A boss is too heavy to be thrown: it walks out instead, at once, whatever it was doing.
            if (!model->TryAvoidHighWall(unit, true, true)) model->TryAvoidHighWall(unit, true, false);
        }
    }
    model->ClearTileUpAirborne();
}

bool TileUpDownMngr::PopResvDeathFall() {
    return std::exchange(_resvDeathFall, false);
}

void TileUpDownMngr::ResetMngr() {
    _resvDeathFall = _resvAirborne = false;
    for (TileUpDownByMap* item : _byMapList) item->Clear();
    _byMapPool.Add(_byMapList.PopAll());
    for (TileUpDownByUnit* item : _byUnitList) {
        // Stop comes before Clear because it still needs the object set, and before PopAll because
        // it walks the links to older rises.
        item->Stop();
        item->Clear();
    }
    _byUnitPool.Add(_byUnitList.PopAll());
}

}  // namespace Ostrevan::Ingame::Model
