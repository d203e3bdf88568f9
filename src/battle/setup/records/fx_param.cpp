/*
 * Copies effect and sound settings between records while each target keeps the pool already bound
 * to it.
 */
#include "battle/setup/records/fx_param.h"

namespace Ostrevan::Ingame::Setting {

void FxParam::CopyTo(FxParam& to) const {
    const Handle<GoPool> pool = to.objPool;
    to = *this;
    to.objPool = pool;
}

void FxParam::CopyFrom(const FxParam& src) {
    src.CopyTo(*this);
}

void SoundParam::CopyFrom(const SoundParam& src) {
    prefab = src.prefab;
    duration = src.duration;
    onlyOne = src.onlyOne;
}

}  // namespace Ostrevan::Ingame::Setting
