#pragma once

#include "battle/setup/records/impact_type.h"

namespace Ostrevan::Ingame::Model {

class Unit;

// Holds one buff icon of the leader's or the boss's HUD. The view keeps the icon under this object's address.
class BuffIconOnOff {
public:
    bool IsOn() const { return _on; }
    // Without `canChange`, only a longer duration replaces a shown icon. `baseTimer` is the owner's own countdown.
    void ShowIcon(Unit* unit, Setting::ImpactType impactType, bool isBuff, float duration, float baseTimer,
                  bool canChange);
    void HideIcon(Unit* unit);
    // Keeps the icon's remaining time when the owner's countdown jumps.
    void SetBaseTimer(float prevBaseTimer, float nextBaseTimer);

private:
    bool _on = false;
    float _restTimeOffset = 0;  // The icon's remaining time less the base timer.
};

}  // namespace Ostrevan::Ingame::Model
