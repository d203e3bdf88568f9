/*
 * Sorts a unit's incoming buffs into stats, groups and instances, and counts them only on the
 * ticks where something can change. After a full count PlanQuietSteps tells the owner when to call
 * again. Whatever reads or changes the buffs in between has to go through CatchUp first, which
 * brings the times up to date and cancels the plan. _plannedTick ties the two together: the times
 * are right as of that tick.
 */
#include "battle/model/buffs/buff_up_down_unit.h"

#include <algorithm>

#include "battle/model/common/timer.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/buff_data.h"

namespace Ostrevan::Ingame::Model {

namespace {

// The highest tick there is, so in practice it is never reached.
constexpr uint64_t kNeverWake = UINT64_MAX;

}  // namespace

void BuffUpDownUnit::SetUnit(Unit& unit, LinkedListNodePool<BuffUpDownStat>& statPool,
                             LinkedListNodePool<BuffUpDown>& buffPool,
                             LinkedListNodePool<BuffUpDownValue::Recvd>& recvdPool) {
    _owner = &unit;
    _plannedTick = unit.GetBuffUpDownTicks();
    _statDic.SetPool(&statPool);
    _buffDic.SetPool(&buffPool);
    _recvdDic.SetPool(&recvdPool);
    unit.SetBuffUpDown(this);
}

void BuffUpDownUnit::Add(int64_t buffId, float buffVal, float duration, const Setting::IBuffData* buffData,
                         const Vec3& hitDir, UnitId* makerId, bool withUI) {
    if (!buffData) return;
    if (duration == 0) duration = kFloatMax;
    // The skipped steps belong to the old buffs only. Without this, a new instance would lose time
    // that passed before it came.
    CatchUp();

    // A known buff id is refreshed, not stacked: its time is replaced, even by a shorter one,
    // while its value and tick stay as they were.
    if (BuffUpDownValue::Recvd* recvd = _recvdDic.GetRecvd(buffId)) {
        recvd->restTime = duration;
        recvd->handler->ApplyTimeChange(buffVal, duration, *buffData, hitDir, makerId, withUI);
        return;
    }
    BuffUpDown& buff = GetOrMakeBuff(*buffData);
    buff.Add(buffId, buffVal, duration, *buffData, hitDir, makerId, withUI);
    // A summed group has no totals until its side sends them, so its stat is left alone here.
    if (!buff.IsBuffSum()) UpdateStat(buff);
}

BuffUpDown& BuffUpDownUnit::GetOrMakeBuff(const Setting::IBuffData& buffData) {
    // Buffs without an id are never found here, so each of them gets a group of its own.
    if (BuffUpDown* buff = _buffDic.GetBuff(buffData.GetId())) return *buff;

    BuffUpDownStat* stat = _statDic.GetStat(buffData.GetBuffType());
    if (!stat) {
        stat = _statDic.MakeStat();
        stat->SetUnit(_owner, buffData.GetBuffType(), _buffDic);
    }
    return *stat->MakeBuff(buffData, _recvdDic);
}

void BuffUpDownUnit::UpdateStat(const BuffUpDown& buff) {
    // The entry is there for sure, as a group lives inside the entry of its own impact type.
    if (buff.IsDirty()) _statDic.GetStat(buff.GetImpactType())->UpdateStat();
}

void BuffUpDownUnit::SetBuffSumVal(int impactId, int count, float addBuff, float mulBuff, bool applyToUnitInstantly) {
    BuffUpDown* buff = _buffDic.GetBuff(impactId);
    if (!buff) return;
    // Also has the next step counted in full, which is when the stat takes up new totals that are
    // not applied at once.
    CatchUp();
    buff->SetBuffSumVal(count, addBuff, mulBuff);
    if (applyToUnitInstantly) UpdateStat(*buff);
}

void BuffUpDownUnit::StopFx(Setting::ImpactType impactType) {
    BuffUpDownStat* stat = _statDic.GetStat(impactType);
    if (!stat) return;
    CatchUp();
    stat->StopFx();
}

uint64_t BuffUpDownUnit::OwnerTick() const {
    return _owner ? _owner->GetBuffUpDownTicks() : _plannedTick;
}

void BuffUpDownUnit::CatchUp() {
    CatchUp(OwnerTick());
}

void BuffUpDownUnit::CatchUp(uint64_t tick) {
    // The tick must not lie before _plannedTick, or the unsigned difference would wrap to a huge
    // number of steps.
    const uint64_t quietSteps = tick - _plannedTick;
    if (quietSteps > 0) {
        for (BuffUpDownStat* stat : _statDic) stat->TakeQuietSteps(quietSteps);
    }
    _plannedTick = tick;
    if (_owner) _owner->SetBuffUpDownWakeTick(0);
}

// Planned a second or so ahead at most, so that working out the steps costs no more than counting them would. With
// no buff at all nothing is counted until one is added.
void BuffUpDownUnit::PlanQuietSteps() {
    constexpr uint64_t kMostPlanned = 32;
    if (!_owner) return;
    if (!_statDic.GetHead()) {
        _owner->SetBuffUpDownWakeTick(kNeverWake);
        return;
    }
    uint64_t quietSteps = kMostPlanned;
    for (const BuffUpDownStat* stat : _statDic) quietSteps = std::min(quietSteps, stat->GetQuietSteps(quietSteps));
    // Planned at tick 100 with 5 quiet steps, the next count falls on 106: ticks 101 to 105 are
    // skipped, and 106 may end an instance.
    _owner->SetBuffUpDownWakeTick(_plannedTick + quietSteps + 1);
}

// The owner calls this on the tick it was told to, and for every count of another length than a step's.
void BuffUpDownUnit::CountTimer(float elapsedTime) {
    const uint64_t tick = OwnerTick();
    // A step's count is this tick's own, and is made in full below.
    const bool step = StepCountdown::IsStep(elapsedTime) && tick > _plannedTick;
    // At tick 106, planned at 100, a step first takes off the 5 skipped ones and then counts its
    // own below. Taking off 6 would count this tick twice.
    CatchUp(step ? tick - 1 : tick);
    _plannedTick = tick;
    BuffUpDownStat* prev = nullptr;
    while (BuffUpDownStat* stat = _statDic.GetNext(prev)) {
        stat->CountTimer(elapsedTime);
        if (stat->HasBuffs()) {
            prev = stat;
        } else {
            _statDic.RemoveNext(prev);
        }
    }
    // Comes last, as the plan has to rest on the times and entries left after this count.
    PlanQuietSteps();
}

void BuffUpDownUnit::Destroy() {
    // Goes first, as each entry turns its stat's buff off on the unit while being cleared. Going
    // back to the pool comes last.
    _statDic.RemoveAll();
    _plannedTick = 0;
    if (_owner) std::exchange(_owner, nullptr)->SetBuffUpDown(nullptr);
    ReturnToPool();
}

}  // namespace Ostrevan::Ingame::Model
