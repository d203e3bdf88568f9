/*
 * Links a placeable object to its battle record and sets its touch box for the lifted or resting
 * state. The record is found through the `UnitViewData` on the same node. The box is measured
 * once, on the first call, and later calls switch between the stored values.
 */
#include "battle/setup/records/use_map_unit_data.h"

#include <utility>

#include "battle/setup/records/unit_view_data.h"

namespace Ostrevan::Ingame::Setting {

UnitData* UseMapUnitData::GetUnitData(const UseMapUnitData* data) {
    if (!data) return nullptr;
    const UnitType type = data->unitType;
    // Other kinds give null even if their node has a `UnitViewData`.
    if (type != UnitType::Trap && type != UnitType::WaveBase && type != UnitType::DeathFall) return nullptr;
    auto* view = data->node()->GetComponent<UnitViewData>();
    return view ? &view->unitData : nullptr;
}

int UseMapUnitData::GetUnitDataId(const UseMapUnitData* data) {
    const UnitData* unitData = GetUnitData(data);
    return unitData ? unitData->id : -1;
}

void UseMapUnitData::SetColliderUpDown(bool up) {
    // The first call must come while the box has its resting size, because a later change to
    // `colliderSize.y` is overwritten with the stored values.
    if (!std::exchange(_hasColliderInfo, true)) {
        _colliderAnchorLocalPosY_down = _colliderAnchorLocalPosY_up =
            colliderAnchor ? colliderAnchor->LocalPosition().y : 0;
        _colliderSizeY_down = _colliderSizeY_up = colliderSize.y;
        // A resting height of 2 becomes 2 + 8 + 8 = 18. An anchor that is missing or has no parent
        // keeps one height for both states.
        if (colliderAnchor && colliderAnchor->Parent()) _colliderSizeY_up += UnitHeight + UnitJumpDist;
    }

    if (colliderAnchor) {
        // Starts from the current position so that x and z are kept.
        Vec3 pos = colliderAnchor->LocalPosition();
        pos.y = up ? _colliderAnchorLocalPosY_up : _colliderAnchorLocalPosY_down;
        colliderAnchor->SetLocalPosition(pos);
    }
    colliderSize.y = up ? _colliderSizeY_up : _colliderSizeY_down;
}

}  // namespace Ostrevan::Ingame::Setting
