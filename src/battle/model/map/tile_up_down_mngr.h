#pragma once

#include "battle/model/map/tile_up_down_by_unit.h"
#include "battle/model/tilemap/tile_up_down_by_map.h"
#include "battle/model/units/unit_flag.h"

namespace Ostrevan::Ingame::Model {

// Runs the tiles that rise and sink, by triggers and by skills.
class TileUpDownMngr {
public:
    static constexpr uint64_t NoAirborneMask = UnitFlag::State_NonAlive | UnitFlag::State_UnmovableAir;

    void StartTileUpDown(int worldMask, const Setting::TileUpDownData* data);
    void StartTileUpDown(int targetWorldMask, Unit* caster, Unit* target, int paramElem);
    void CountTimer(float elapsedTime);
    // After the tile changes are applied: throws units off the tiles that rose under them, and walks off those that
    // cannot be thrown.
    void StartAirborne();
    // Whether every unit is to be checked for a death fall.
    bool PopResvDeathFall();
    void ResetMngr();

private:
    template <class Item>
    void Count(Item& item, float elapsedTime);
    template <class Item>
    void CountAll(LinkedList<Item>& list, LinkedListNodePool<Item>& pool, float elapsedTime);

    LinkedList<TileUpDownByMap> _byMapList;
    LinkedList<TileUpDownByUnit> _byUnitList;
    LinkedListNodePool<TileUpDownByMap> _byMapPool;
    LinkedListNodePool<TileUpDownByUnit> _byUnitPool;
    bool _resvDeathFall = false;
    bool _resvAirborne = false;
};

}  // namespace Ostrevan::Ingame::Model
