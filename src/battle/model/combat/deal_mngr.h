#pragma once

#include "battle/model/combat/deal.h"

namespace Ostrevan::Ingame::Setting {
class IBuffData;
}

namespace Ostrevan::Ingame::Model {

// Hits are queued and applied once a step, in the order they were reserved, so that two units striking each other in
// the same step both land their blow. A reservation without its dealer or impact data is dropped.
class DealMngr {
public:
    // A hit placed by its authored shape, from where the dealer stands.
    void ResvDeal(Unit* dealer, Unit* target, const Setting::ImpactData* impactData, int64_t buffIdMin,
                  const Vec3& hitPos);
    void ResvDealByHit(Unit* dealer, const Dealer* dealerInfo, Unit* target, const Setting::ImpactData* impactData,
                       int64_t buffIdMin, const Vec3& hitPos);

    // Hits whose source places the area itself.
    void ResvDeal(Unit* dealer, Unit* target, HistoryRecorder* ignoreRecorder, const Setting::ImpactData* impactData,
                  int64_t buffIdMin, const Vec3& pivotPos, const Vec3& areaDir, const DealAreaSize* changedAreaSize,
                  int dealOption);
    void ResvDealByMissile(const Dealer* dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                           const Setting::ImpactData* impactData, int64_t buffIdMin, const Vec3& pivotPos,
                           const Vec3& areaDir, const DealAreaSize* changedAreaSize, int dealOption);
    void ResvDealByZone(const Dealer* dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                        const Setting::ImpactData* impactData, int64_t buffIdMin, const Vec3& pivotPos,
                        const Vec3& areaDir, const DealAreaSize* changedAreaSize, const Vec3& hitDir,
                        bool forceToHitDir, const PosRangeXZ* trapRange, int dealOption);

    // Makes free hits until the pool owns that many, one for each living unit, so that a busy step allocates nothing.
    void Reserve(size_t count) { _pool.Reserve(count); }
    // Hits reserved while this runs wait for the next call.
    void ApplyDeals();
    void ResetMngr();

    // Puts one buff straight on a unit, with no hit and the unit itself as its maker.
    void ApplyBuff(Unit* unit, int64_t buffId, float buffVal, float duration, const Setting::IBuffData* buffData,
                   bool withUI);

private:
    Deal& Enqueue();

    LinkedList<Deal> _list;
    LinkedListNodePool<Deal> _pool;
};

}  // namespace Ostrevan::Ingame::Model
