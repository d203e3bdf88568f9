/*
 * Copies the settings of one zone record into another through a temporary, so that the target
 * keeps its own pools.
 */
#include "battle/setup/records/zone_param.h"

namespace Ostrevan::Ingame::Setting {

void ZoneParam::Move::CopyFrom(const Move& src) {
    *this = src;
}

void ZoneParam::Rotate::CopyFrom(const Rotate& src) {
    *this = src;
}

void ZoneParam::CopyFrom(const ZoneParam& src) {
    ZoneParam copy = src;
    // The target's own base goes in first, so ImpactData::CopyFrom decides what of it src
    // replaces.
    static_cast<ImpactData&>(copy) = *this;
    copy.ImpactData::CopyFrom(src);
    copy.soundParam.objPool = nullptr;
    copy.objPool = objPool;
    copy.alertPool = alertPool;
    *this = std::move(copy);
}

}  // namespace Ostrevan::Ingame::Setting
