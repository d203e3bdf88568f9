/*
 * Fills a deal from the different sources of a hit and empties it again. The public setters first
 * store the dealer and the dealing type, then end in one shared Init, which overwrites target,
 * geometry, options and the cached target groups. The setters without an area derive pivot and
 * direction from the dealer and the hit position; the others receive both from the caller. Impact
 * data and recorder are borrowed and must outlive the deal's use.
 */
#include "battle/model/combat/deal.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/geometry/pos_range_xz.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/impact_data.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactAreaShape;
using Setting::ImpactData;

void Deal::Set(Unit& dealer, Unit* target, const ImpactData& impactData, int64_t buffIdMin, const Vec3& hitPos) {
    _dealer.Init(&dealer, dealer.GetWorldMask());
    _dealingType = DealingType::Direct;
    Init(dealer, target, impactData, buffIdMin, hitPos);
}

// Geometry comes from `dealer`, but the hit is credited to `dealerInfo`; nothing here ties the two
// together.
void Deal::SetByHit(Unit& dealer, const Dealer& dealerInfo, Unit* target, const ImpactData& impactData,
                    int64_t buffIdMin, const Vec3& hitPos) {
    _dealer = dealerInfo;
    _dealingType = DealingType::DealOnHit;
    Init(dealer, target, impactData, buffIdMin, hitPos);
}

void Deal::Set(Unit& dealer, Unit* target, HistoryRecorder* ignoreRecorder, const ImpactData& impactData,
               int64_t buffIdMin, const Vec3& pivotPos, const Vec3& areaDir, const DealAreaSize* changedAreaSize,
               int dealOption) {
    _dealer.Init(&dealer, dealer.GetWorldMask());
    _dealingType = DealingType::Direct;
    Init(target, ignoreRecorder, impactData, buffIdMin, pivotPos, areaDir, changedAreaSize, dealOption);
}

void Deal::SetByMissile(const Dealer& dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                        const ImpactData& impactData, int64_t buffIdMin, const Vec3& pivotPos, const Vec3& areaDir,
                        const DealAreaSize* changedAreaSize, int dealOption) {
    _dealer = dealer;
    _dealingType = DealingType::Missile;
    Init(target, ignoreRecorder, impactData, buffIdMin, pivotPos, areaDir, changedAreaSize, dealOption);
}

void Deal::SetByZone(const Dealer& dealer, Unit* target, HistoryRecorder* ignoreRecorder, const ImpactData& impactData,
                     int64_t buffIdMin, const Vec3& pivotPos, const Vec3& areaDir, const DealAreaSize* changedAreaSize,
                     const Vec3& hitDir, bool forceToHitDir, const PosRangeXZ* trapRange, int dealOption) {
    _dealer = dealer;
    _dealingType = DealingType::Zone;
    Init(target, ignoreRecorder, impactData, buffIdMin, pivotPos, areaDir, changedAreaSize, dealOption);
    // These three must follow Init, which points the hit direction along the area, clears the flag
    // and releases the trap range.
    _hitDir = hitDir;
    _forceToHitDir = forceToHitDir;
    _trapRange = ModelHandler::instance()->MakePosRangeXZ(trapRange);
}

void Deal::Init(Unit& dealer, Unit* target, const ImpactData& impactData, int64_t buffIdMin, const Vec3& hitPos) {
    const Vec3& forward = dealer.GetPhy()->GetRootForwardXZNorm();
    const ImpactAreaShape shape = impactData.impactArea.shape;
    Vec3 pivot = dealer.GetPhy()->GetRootPos();
    Vec3 dir = forward;
    // A deal on oneself points backward, and Init takes this as the hit direction too.
    if (target == &dealer) {
        dir = -forward;
    } else if (shape == ImpactAreaShape::TargetCircle || shape == ImpactAreaShape::ArcToTarget ||
               shape == ImpactAreaShape::RectangleToTarget) {
        // With the hit position on the pivot there is no direction to take, so the dealer's
        // forward stands. The circle moves its pivot afterwards; done earlier, the difference
        // would be zero.
        if (!GeoMath::IsZero(hitPos - pivot)) dir = hitPos - pivot;
        if (shape == ImpactAreaShape::TargetCircle) pivot = hitPos;
    }
    // No recorder means that no unit is skipped as hit before, and no changed size means the size
    // in the impact data.
    Init(target, nullptr, impactData, buffIdMin, pivot, dir, nullptr, DealOption::CanHitInShield);
}

void Deal::Init(Unit* target, HistoryRecorder* ignoreRecorder, const ImpactData& impactData, int64_t buffIdMin,
                const Vec3& pivotPos, const Vec3& areaDir, const DealAreaSize* changedAreaSize, int dealOption) {
    _targetId = target ? target->GetId() : nullptr;
    _ignoreRecorder = ignoreRecorder;
    _impactData = &impactData;
    _buffIdMin = buffIdMin;
    ReleaseTrapRange();

    _pivotPos = pivotPos;
    _areaDir = _hitDir = areaDir;
    _forceToHitDir = false;
    if (changedAreaSize) {
        _areaSize = *changedAreaSize;
    } else {
        _areaSize.Init(&impactData.impactArea);
    }

    _canHitUnmovableAir = dealOption & DealOption::CanHitUnmovableAir;
    _canHitInShield = dealOption & DealOption::CanHitInShield;
    _makeZoneAtHitPos = dealOption & DealOption::MakeZoneAtHitPos;
    _keepImpactsOnlyInArea = dealOption & DealOption::KeepImpactsOnlyInArea;
    _noDamageToAlliance = dealOption & DealOption::NoDamageToAlliance;
    UpdateTargetChecker();
}

// Caches which groups the impacts reach, so that selection need not ask again for each unit. It
// reads `_impactData`, which Init must have stored.
void Deal::UpdateTargetChecker() {
    _impactData->CompileStats();
    _toTarget = _impactData->HasImpactsToTarget();
    _toEnemies = _impactData->HasImpactsToEnemies();
    _toMe = _impactData->HasImpactsToMe();
    _toTeammates = _impactData->HasImpactsToTeammates();
    _toTeamLeaderOrBoss = _impactData->HasImpactsToTeamLeaderOrBoss();
    _toEnemyMapObjects = _impactData->HasImpactsToEnemyMapObjects();
    _toTeamMapObjects = _impactData->HasImpactsToTeamMapObjects();
}

// Without a dealer id and impact data Apply returns at once, so applying an emptied deal does
// nothing. The flags and vectors stay until the next Init.
void Deal::Clear() {
    _dealer.id = nullptr;
    _targetId = nullptr;
    _ignoreRecorder = nullptr;
    _impactData = nullptr;
    ReleaseTrapRange();
}

void Deal::ReleaseTrapRange() {
    // The field is emptied before Destroy, so a second release finds null and does nothing.
    if (_trapRange) std::exchange(_trapRange, nullptr)->Destroy();
}

}  // namespace Ostrevan::Ingame::Model
