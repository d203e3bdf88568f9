#pragma once

#include "battle/model/units/fx_on_off.h"
#include "battle/model/units/sound_on_off.h"

namespace Ostrevan::Ingame::Model {

// The effect and the sound of the hit behind a lasting effect, which come and go together.
class FxAndSound {
public:
    // Nothing without buff data.
    void Show(Unit* unit, const Setting::IBuffData* buffData, const Vec3& hitDir, UnitId* makerId);
    // For a further hit. What it lacks keeps running, and without `canChange` so does the rest.
    void Renew(Unit* unit, const Setting::IBuffData* buffData, const Vec3& hitDir, UnitId* makerId, bool canChange);
    void HideFx(Unit* unit) { _fxOnOff.HideFx(unit); }
    void Hide(Unit* unit);

private:
    FxOnOff _fxOnOff;
    SoundOnOff _soundOnOff;
};

}  // namespace Ostrevan::Ingame::Model
