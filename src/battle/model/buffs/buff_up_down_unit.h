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
// steps are not counted here at all: the unit is told on which of its ticks to count the buffs again, and the ticks
// that passed meanwhile are taken off the times at once, as a count of every step would take them, before anything
// else reads or changes the buffs.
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
    // Takes the quiet steps before `tick` off the times, and has the next step counted in full.
    void CatchUp(uint64_t tick);
    void CatchUp();
    uint64_t OwnerTick() const;
    void PlanQuietSteps();

    Unit* _owner = nullptr;
    BuffUpDownStatDic _statDic;
    BuffUpDownDic _buffDic;
    BuffUpDownValue::RecvdDic _recvdDic;
    uint64_t _plannedTick = 0;  // The owner's tick of the latest full count: the times stand as they were then.
};

}  // namespace Ostrevan::Ingame::Model
