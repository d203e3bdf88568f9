/*
 * Registers a unit's rectangle with the model and takes it out again when the barricade is
 * destroyed.
 */
#include "battle/model/control/barricade.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"

namespace Ostrevan::Ingame::Model {

void Barricade::SetUnit(Unit* unit, BarricadeRange* range) {
    _owner = unit;
    _range = range;
    unit->SetBarricade(this);
}

void Barricade::Destroy() {
    if (_range) {
        // Must come before the owner is cleared, because the world mask is read from it; without
        // an owner the mask is 1.
        ModelHandler::instance()->RemoveBarricade(_owner ? _owner->GetWorldMask() : 1, std::exchange(_range, nullptr));
    }
    if (_owner) std::exchange(_owner, nullptr)->SetBarricade(nullptr);
    ReturnToPool();
}

void BarricadeMngr::Make(Unit* unit) {
    if (!unit) return;
    const UnitPhy& phy = *unit->GetPhy();
    const Setting::UnitData& data = *unit->GetUnitData();
    BarricadeRange* range =
        ModelHandler::instance()->AddBarricade(unit->GetWorldMask(), unit->GetAllianceId(), phy.GetRootPos(),
                                               phy.GetRootForwardXZNorm(), data.bodyRadius, data.bodyLength);
    // If the model returns no rectangle, no Barricade is made and the unit stays as it was.
    if (range) Barricade::Make(_pool)->SetUnit(unit, range);
}

}  // namespace Ostrevan::Ingame::Model
