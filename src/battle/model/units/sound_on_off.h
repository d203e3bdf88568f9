#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// Holds the one sound that a lasting effect plays on a unit, and stops exactly that sound again.
class SoundOnOff {
public:
    // Without `canChange`, a sound that already plays stays.
    void PlaySound(Unit* unit, const Setting::SoundParam* soundParam, bool canChange);
    void StopSound(Unit* unit);

private:
    const Setting::SoundParam* _soundParam = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
