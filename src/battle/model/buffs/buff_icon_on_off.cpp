/*
 * Tracks an icon's remaining time as an offset from a countdown that the owner runs, so it needs
 * no timer of its own.
 */
#include "battle/model/buffs/buff_icon_on_off.h"

#include "battle/model/units/unit.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void BuffIconOnOff::ShowIcon(Unit* unit, Setting::ImpactType impactType, bool isBuff, float duration, float baseTimer,
                             bool canChange) {
    // A duration of 5 at base timer 8 stores -3; at base timer 6 the icon has 3 left, so 3 is
    // refused and 4 replaces it.
    if (!unit || (_on && !canChange && duration <= _restTimeOffset + baseTimer)) return;
    _restTimeOffset = duration - baseTimer;
    _on = true;
    unit->GetView()->ShowBuffIcon(impactType, isBuff, duration, this);
}

void BuffIconOnOff::HideIcon(Unit* unit) {
    if (_on && unit) unit->GetView()->HideBuffIcon(this);
    _on = false;
}

void BuffIconOnOff::SetBaseTimer(float prevBaseTimer, float nextBaseTimer) {
    // With offset -3, a jump from 6 to 10 gives -7, and 3 still remain.
    if (_on) _restTimeOffset += prevBaseTimer - nextBaseTimer;
}

}  // namespace Ostrevan::Ingame::Model
