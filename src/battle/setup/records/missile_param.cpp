/*
 * Copies one projectile record onto another by patching a full copy and then moving it in.
 */
#include "battle/setup/records/missile_param.h"

#include "core/duplicator.h"

namespace Ostrevan::Ingame::Setting {

void MissileParam::CopyFrom(const MissileParam& src) {
    MissileParam copy = src;
    // The base part returns to this record's own state first, so `ImpactData::CopyFrom` decides
    // what it takes over.
    static_cast<ImpactData&>(copy) = *this;
    copy.ImpactData::CopyFrom(src);
    copy.fxParams = Duplicator::Duplicate(src.fxParams);
    copy.soundParam.objPool = nullptr;
    copy.objPool = objPool;
    copy.alertPool = alertPool;
    *this = std::move(copy);
}

}  // namespace Ostrevan::Ingame::Setting
