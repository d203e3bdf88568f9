/*
 * Freezes a unit's view while a shock lasts and keeps the lightning icon in step with it.
 * `ShockMngr::Start` does the checks, `SetUnit` pauses the view, and `OnStopped` resumes it.
 */
#include "battle/model/processors/shock.h"

#include "battle/model/units/unit.h"
#include "battle/setup/records/buff_data.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {
namespace {

constexpr Setting::ImpactType kLightning = Setting::ImpactType::LightningElemental;

}  // namespace

void Shock::SetUnit(Unit* unit, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                    UnitId* makerId) {
    unit->GetView()->PauseByShock();
    if (buffData->GetBuffType() == kLightning)
        _buffIconOnOff.ShowIcon(unit, kLightning, false, duration, duration, true);
    Afflict(unit, buffData, duration, hitDir, makerId);
}

void Shock::Add(const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId) {
    if (!_owner) return;
    // Worked out before the base class's `Add` runs. With 2 s left, a new 3 s lightning shock
    // passes 3 and 3 to the icon, and a 1 s one passes 1 and 2.
    const bool longer = duration > _restTime;
    if (buffData && buffData->GetBuffType() == kLightning) {
        _buffIconOnOff.ShowIcon(_owner, kLightning, false, duration, longer ? duration : _restTime, longer);
    } else if (longer) {
        _buffIconOnOff.SetBaseTimer(_restTime, duration);
    }
    CrowdControl::Add(buffData, duration, hitDir, makerId);
}

void Shock::OnStopped(Unit& owner) {
    owner.GetView()->ResumeFromShock();
}

void Shock::Release() {
    // Hiding the icon needs `_owner`, so it comes before the base class's release.
    _buffIconOnOff.HideIcon(_owner);
    CrowdControl::Release();
}

void ShockMngr::Start(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                      UnitId* makerId) {
    // `SetUnit` reads `buffData` unchecked and relies on this test.
    if (buffData && CanStartOn(target, NoShockMask)) Take()->SetUnit(target, buffData, duration, hitDir, makerId);
}

}  // namespace Ostrevan::Ingame::Model
