#pragma once

#include "engine/math/shapes.h"
#include "mapeditor/units/use_map_unit_list.h"

namespace Ostrevan::Ingame::UseMap {

class UseMapBlock;
class UseMapBlockArr;

// The units that stand over the board without being fixed to a cell: a piece the player picked up, a new one not yet
// confirmed, or what the lifted boss room carries. It keeps each cell's detached-units flag true exactly while a
// listed unit stands over it.
class UseMapDetachedUnitList : public UseMapUnitList {
public:
    UseMapDetachedUnitList(UseMapUnitMngr* unitMngr, UseMapBlockArr* blockArr);

    void Add(UseMapUnit* unit, UseMapBlock* block);
    bool Pop(UseMapUnit* unit) override;
    void PopUnitsInBossRoomWall();
    void UpdateHasDetachedUnits();
    // The nearest listed unit that the ray meets, strictly nearer than minDist; a trap floating over a lifted ground
    // piece wins over the ground piece.
    void GetTouchedUnit(const Ray& ray, UseMapUnit*& minDistUnit, float& minDist);

private:
    void ClearAllHasDetachedUnits();

    UseMapBlockArr* _blockArr = nullptr;
};

}  // namespace Ostrevan::Ingame::UseMap
