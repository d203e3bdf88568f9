/*
 * Starts an effect list on a unit's view and remembers it by address for the later stop, so the
 * list must outlive its showing.
 */
#include "battle/model/units/fx_on_off.h"

#include "battle/model/units/unit.h"
#include "battle/setup/records/fx_param.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void FxOnOff::ShowFx(Unit* unit, const std::vector<Setting::FxParam>& fxParams, const Vec3& hitDir, UnitId* makerId,
                     bool canChange) {
    if (_fxParams && !canChange) return;
    // Comes before the return below, so that an empty list still stops the old one.
    HideFx(unit);
    if (!unit || fxParams.empty()) return;

    // Whatever time was authored, the effect now lasts until it is stopped.
    for (const Setting::FxParam& fx : fxParams) fx.duration = 0;
    unit->GetView()->StartFx(fxParams, hitDir, makerId != unit->GetId());
    _fxParams = &fxParams;
}

void FxOnOff::HideFx(Unit* unit) {
    if (_fxParams && unit) unit->GetView()->StopFx(*_fxParams);
    _fxParams = nullptr;
}

}  // namespace Ostrevan::Ingame::Model
