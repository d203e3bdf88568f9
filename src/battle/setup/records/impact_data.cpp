/*
 * Copies impact records and sums up whom a list of impacts reaches. CompileStats merges the target
 * flags of all impacts into one set, so that a reader can ask about the whole list at once.
 */
#include "battle/setup/records/impact_data.h"

#include <cmath>

#include "core/duplicator.h"

namespace Ostrevan::Ingame::Setting {

namespace {
// Heights nearer to 0 than this count as 0, so 0.00005 does not make a multiplying buff.
constexpr float kFloatToler = 1e-4f;
}

void ImpactAreaParam::CopyFrom(const ImpactAreaParam& src) {
    *this = src;
}

ImpactParam ImpactParam::MakeItemAbsorbHp(float buffVal) {
    ImpactParam impact;
    impact.toMe = true;
    impact.type = ImpactType::AbsorbHp;
    impact.value = buffVal;
    return impact;
}

void ImpactParam::CopyFrom(const ImpactParam& src) {
    *this = src;
    fxParams = Duplicator::Duplicate(src.fxParams);
    // The assignment above also brought the source's pool along; the copy must start unbound.
    soundParam.objPool = nullptr;
}

bool ImpactParam::IsMulBuff() const {
    // Life drain is a share already, and its base is 0.
    return type != ImpactType::AbsorbHp && std::abs(height) > kFloatToler;
}

void ImpactData::CompileStats() const {
    // The merge runs once; impacts changed afterwards do not alter the flags.
    if (_compiledStats) return;
    for (const ImpactParam& impact : impacts) {
        _hasImpactsToTarget |= impact.toTarget;
        _hasImpactsToEnemies |= impact.toEnemies;
        _hasImpactsToTeammates |= impact.toTeammates;
        _hasImpactsToTeamLeaderOrBoss |= impact.toTeammateLeaderOrBoss;
        _hasImpactsToMe |= impact.toMe;
        _hasImpactsToEnemyMapObjects |= impact.toEnemyMapObjects;
        _hasImpactsToTeamMapObjects |= impact.toTeamMapObjects;
    }
    _compiledStats = true;
}

void ImpactData::CopyFrom(const ImpactData& src) {
    impactArea = src.impactArea;
    withoutLOS = src.withoutLOS;
    zoneIndex = src.zoneIndex;
    makeZoneWithoutTarget = src.makeZoneWithoutTarget;
    impacts = Duplicator::Duplicate(src.impacts);
}

}  // namespace Ostrevan::Ingame::Setting
