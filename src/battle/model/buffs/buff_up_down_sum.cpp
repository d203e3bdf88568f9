/*
 * Keeps one stack per summed impact for a whole side and pushes its count and totals to the side's
 * units. Adding or refreshing an instance pushes at once, so that the units' stats follow
 * immediately; a count pushes only when something changed, and leaves the stats to the units' own
 * count. Each push reaches all units, and those without the impact ignore it. The controller finds
 * instances by buff id and sums by impact id, and returns empty sums to their pool.
 */
#include "battle/model/buffs/buff_up_down_sum.h"

#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/buff_data.h"

namespace Ostrevan::Ingame::Model {

using Setting::IBuffData;

void BuffUpDownSum::SetTeam(Team* team, const IBuffData& buffData, BuffUpDownValue::RecvdDic& recvdDic) {
    _team = team;
    _impactId = buffData.GetId();
    _isBuffDot = BuffUpDownValue::IsBuffDot(buffData.GetBuffType());
    _val.SetRecvdDic(&recvdDic);
    _val.SetMaxCount(buffData.GetMaxStack());
}

void BuffUpDownSum::Add(int64_t buffId, float duration, const IBuffData& buffData, UnitId* makerId) {
    // The tick is 0 because the side itself never ticks. For an impact over time it keeps no
    // totals either: its units only need the count.
    _val.Add(buffId, buffData.IsMulBuff(), buffData.GetBuffVal(), duration, 0, makerId, this, !_isBuffDot);
    UpdateUnitBuffs(true);
}

void BuffUpDownSum::ApplyTimeChange(float, float, const IBuffData&, const Vec3&, UnitId*, bool) {
    // The totals are the same as before, but a unit that got the impact since the last push has
    // not had them yet.
    UpdateUnitBuffs(true);
}

void BuffUpDownSum::CountTimer(float elapsedTime) {
    if (!_val.CountTimer(elapsedTime)) return;
    // An impact over time has no totals to rebuild, yet its new count still has to reach the
    // units, whose extra ticks depend on it.
    if (!_isBuffDot) _val.UpdateBuffVal();
    // The units count their own buffs right after their side, and set their stats then.
    UpdateUnitBuffs(false);
}

void BuffUpDownSum::Clear() {
    // Read before the instances go. A sum that is already empty has nothing left to take back, so
    // the push of zeros is only for one cut short.
    const bool wasOn = HasRecvds();
    _val.Clear();
    if (wasOn) UpdateUnitBuffs(true);
    _team = nullptr;
}

void BuffUpDownSum::UpdateUnitBuffs(bool applyToUnitInstantly) {
    const int count = _val.GetActiveCount();
    for (Unit* unit : LastToFirst(_team->GetUnits())) {
        IBuffUpDownUnit* buffs = unit->GetBuffUpDown();
        if (buffs) buffs->SetBuffSumVal(_impactId, count, _val.GetAddBuff(), _val.GetMulBuff(), applyToUnitInstantly);
    }
}

BuffUpDownSum* BuffUpDownSumDic::MakeSum(int impactId) {
    BuffUpDownSum* sum = _sumPool.MakeItem();
    _dic.Add(impactId, sum);
    return sum;
}

void BuffUpDownSumDic::Remove(BuffUpDownSum* sum) {
    _dic.Remove(sum->GetImpactId());
    // The push in here needs the team, which the sum lets go of only at its end.
    sum->Clear();
    _sumPool.Add(sum);
}

BuffUpDownSumCtrl::BuffUpDownSumCtrl(Team& team, LinkedListNodePool<BuffUpDownSum>& sumPool,
                                     LinkedListNodePool<BuffUpDownValue::Recvd>& recvdPool)
    : _team(&team), _sumDic(sumPool) {
    _recvdDic.SetPool(&recvdPool);
    team.SetBuffUpDownSum(this);
}

void BuffUpDownSumCtrl::Add(int64_t buffId, float duration, const IBuffData* buffData, UnitId* makerId) {
    if (!_team || !buffData || !buffData->IsBuffSum() || buffData->GetId() == 0) return;
    // Zero means without end. Taking a step off the largest float rounds back to the same number,
    // so the time never runs down.
    if (duration == 0) duration = kFloatMax;

    // A buff id that the side already holds only gets its time set anew; its stored value stays,
    // and it does not count twice.
    if (BuffUpDownValue::Recvd* recvd = _recvdDic.GetRecvd(buffId)) {
        recvd->restTime = duration;
        recvd->handler->ApplyTimeChange(buffData->GetBuffVal(), duration, *buffData, kZero3, makerId, false);
        return;
    }
    BuffUpDownSum* sum = _sumDic.GetSum(buffData->GetId());
    if (!sum) {
        sum = _sumDic.MakeSum(buffData->GetId());
        sum->SetTeam(_team, *buffData, _recvdDic);
        _sumList.Add(sum);
    }
    sum->Add(buffId, duration, *buffData, makerId);
}

void BuffUpDownSumCtrl::CountTimer(float elapsedTime) {
    BuffUpDownSum* prev = nullptr;
    // prev stays on the last sum kept, so that taking out the one after it does not lose the place
    // in the list.
    while (BuffUpDownSum* sum = _sumList.GetNext(prev)) {
        sum->CountTimer(elapsedTime);
        if (sum->HasRecvds()) {
            prev = sum;
        } else {
            _sumDic.Remove(_sumList.PopNext(prev));
        }
    }
}

void BuffUpDownSumCtrl::Destroy() {
    while (BuffUpDownSum* sum = _sumList.PopHead()) _sumDic.Remove(sum);
    // Clearing the pointer makes a later Add do nothing and a second Destroy harmless.
    if (_team) std::exchange(_team, nullptr)->SetBuffUpDownSum(nullptr);
}

}  // namespace Ostrevan::Ingame::Model
