/*
 * Starts, renews and ends an effect and a sound as a pair, feeding both from one buff record.
 */
#include "battle/model/processors/fx_and_sound.h"

#include "battle/setup/records/buff_data.h"

namespace Ostrevan::Ingame::Model {

void FxAndSound::Show(Unit* unit, const Setting::IBuffData* buffData, const Vec3& hitDir, UnitId* makerId) {
    if (!buffData) return;
    _fxOnOff.ShowFx(unit, buffData->GetFxParams(), hitDir, makerId, true);
    _soundOnOff.PlaySound(unit, buffData->GetSoundParam(), true);
}

void FxAndSound::Renew(Unit* unit, const Setting::IBuffData* buffData, const Vec3& hitDir, UnitId* makerId,
                       bool canChange) {
    if (!buffData) return;
    // Show passes even empty parameters on, but a further hit skips them, so that one with only a
    // sound leaves the running effect alone.
    if (!buffData->GetFxParams().empty()) _fxOnOff.ShowFx(unit, buffData->GetFxParams(), hitDir, makerId, canChange);
    const Setting::SoundParam* sound = buffData->GetSoundParam();
    if (sound && sound->prefab) _soundOnOff.PlaySound(unit, sound, canChange);
}

void FxAndSound::Hide(Unit* unit) {
    _fxOnOff.HideFx(unit);
    _soundOnOff.StopSound(unit);
}

}  // namespace Ostrevan::Ingame::Model
