#pragma once

#include "battle/model/buffs/buff_up_down_stat.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_buff_up_down.h"

namespace Ostrevan::Ingame::Model {

// The buffs of one unit, three levels deep: an entry for each impact type, in it a group for each authored impact, in
// that an instance for each buff id. A stat is always recomputed from its base and the live totals, never adjusted, so
// it returns to exactly its old value when its buffs end.
//
// Most steps of a unit without damage or healing over time end no instance, and change nothing but the times. Such
// steps are only counted, as a count of every step would find them, and the times are taken down by all of them at
// once before anything else reads or changes the buffs.
class BuffUpDownUnit final : public Pooled<BuffUpDownUnit>, public IBuffUpDownUnit {
public:
    void SetUnit(Unit& unit, LinkedListNodePool<BuffUpDownStat>& statPool, LinkedListNodePool<BuffUpDown>& buffPool,
                 LinkedListNodePool<BuffUpDownValue::Recvd>& recvdPool);

    void Add(int64_t buffId, float buffVal, float duration, const Setting::IBuffData* buffData, const Vec3& hitDir,
             UnitId* makerId, bool withUI) override;
    void SetBuffSumVal(int impactId, int count, float addBuff, float mulBuff, bool applyToUnitInstantly) override;
    void StopFx(Setting::ImpactType impactType) override;
    void CountTimer(float elapsedTime) override;
    void Destroy() override;

private:
    BuffUpDown& GetOrMakeBuff(const Setting::IBuffData& buffData);
    void UpdateStat(const BuffUpDown& buff);
    // Takes the steps counted so far off the times, and has the next step counted in full.
    void CatchUp();
    void PlanQuietSteps();

    Unit* _owner = nullptr;
    BuffUpDownStatDic _statDic;
    BuffUpDownDic _buffDic;
    BuffUpDownValue::RecvdDic _recvdDic;
    uint64_t _quietSteps = 0;    // The coming steps that may be only counted.
    uint64_t _countedSteps = 0;  // Those counted and not yet taken off the times.
};

}  // namespace Ostrevan::Ingame::Model
