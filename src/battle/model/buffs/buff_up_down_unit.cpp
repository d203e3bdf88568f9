#include "battle/model/buffs/buff_up_down_unit.h"

#include <algorithm>

#include "battle/model/common/timer.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/buff_data.h"

namespace Ostrevan::Ingame::Model {

void BuffUpDownUnit::SetUnit(Unit& unit, LinkedListNodePool<BuffUpDownStat>& statPool,
                             LinkedListNodePool<BuffUpDown>& buffPool,
                             LinkedListNodePool<BuffUpDownValue::Recvd>& recvdPool) {
    _owner = &unit;
    _quietSteps = _countedSteps = 0;
    _statDic.SetPool(&statPool);
    _buffDic.SetPool(&buffPool);
    _recvdDic.SetPool(&recvdPool);
    unit.SetBuffUpDown(this);
}

void BuffUpDownUnit::Add(int64_t buffId, float buffVal, float duration, const Setting::IBuffData* buffData,
                         const Vec3& hitDir, UnitId* makerId, bool withUI) {
    if (!buffData) return;
    if (duration == 0) duration = kFloatMax;
    CatchUp();

    if (BuffUpDownValue::Recvd* recvd = _recvdDic.GetRecvd(buffId)) {
        recvd->restTime = duration;
        recvd->handler->ApplyTimeChange(buffVal, duration, *buffData, hitDir, makerId, withUI);
        return;
    }
    BuffUpDown& buff = GetOrMakeBuff(*buffData);
    buff.Add(buffId, buffVal, duration, *buffData, hitDir, makerId, withUI);
    if (!buff.IsBuffSum()) UpdateStat(buff);
}

BuffUpDown& BuffUpDownUnit::GetOrMakeBuff(const Setting::IBuffData& buffData) {
    if (BuffUpDown* buff = _buffDic.GetBuff(buffData.GetId())) return *buff;

    BuffUpDownStat* stat = _statDic.GetStat(buffData.GetBuffType());
    if (!stat) {
        stat = _statDic.MakeStat();
        stat->SetUnit(_owner, buffData.GetBuffType(), _buffDic);
    }
    return *stat->MakeBuff(buffData, _recvdDic);
}

void BuffUpDownUnit::UpdateStat(const BuffUpDown& buff) {
    if (buff.IsDirty()) _statDic.GetStat(buff.GetImpactType())->UpdateStat();
}

void BuffUpDownUnit::SetBuffSumVal(int impactId, int count, float addBuff, float mulBuff, bool applyToUnitInstantly) {
    BuffUpDown* buff = _buffDic.GetBuff(impactId);
    if (!buff) return;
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

void BuffUpDownUnit::CatchUp() {
    if (_countedSteps > 0) {
        for (BuffUpDownStat* stat : _statDic) stat->TakeQuietSteps(_countedSteps);
    }
    _countedSteps = _quietSteps = 0;
}

// Planned a second or so ahead at most, so that working out the steps costs no more than counting them would.
void BuffUpDownUnit::PlanQuietSteps() {
    constexpr uint64_t kMostPlanned = 32;
    _quietSteps = kMostPlanned;
    for (const BuffUpDownStat* stat : _statDic) _quietSteps = std::min(_quietSteps, stat->GetQuietSteps(_quietSteps));
}

void BuffUpDownUnit::CountTimer(float elapsedTime) {
    if (_quietSteps > 0 && StepCountdown::IsStep(elapsedTime)) {
        --_quietSteps;
        ++_countedSteps;
        return;
    }
    CatchUp();
    BuffUpDownStat* prev = nullptr;
    while (BuffUpDownStat* stat = _statDic.GetNext(prev)) {
        stat->CountTimer(elapsedTime);
        if (stat->HasBuffs()) {
            prev = stat;
        } else {
            _statDic.RemoveNext(prev);
        }
    }
    PlanQuietSteps();
}

void BuffUpDownUnit::Destroy() {
    _statDic.RemoveAll();
    _quietSteps = _countedSteps = 0;
    if (_owner) std::exchange(_owner, nullptr)->SetBuffUpDown(nullptr);
    ReturnToPool();
}

}  // namespace Ostrevan::Ingame::Model
