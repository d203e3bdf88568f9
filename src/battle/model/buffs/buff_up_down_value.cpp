/*
 * Keeps a stack of timed instances and the totals they add up to. Instances are pooled and stand
 * in two places at once, in their stack's list and in a map by buff id that all stacks of one unit
 * or side share. With a maximum set, only the first ones in the list are active; the rest run down
 * their time and move up when an earlier one ends. Stacks over time apply their values tick by
 * tick, the others through totals that are rebuilt when an active instance ends.
 */
#include "battle/model/buffs/buff_up_down_value.h"

#include <algorithm>

#include "battle/model/common/timer.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactType;
using Recvd = BuffUpDownValue::Recvd;

namespace {

// Ticks this short count as none. A tick of zero would never raise its clock above zero, and the
// loop in CountTimer would not end.
constexpr float kMinTick = 1e-4f;

constexpr std::pair<ImpactType, StatType> kStatOfImpact[] = {
    {ImpactType::Hp, StatType::Hp},
    {ImpactType::Atk, StatType::Atk},
    {ImpactType::Def, StatType::Def},
    {ImpactType::Res, StatType::Res},
    {ImpactType::Cri, StatType::Cri},
    {ImpactType::CriDmg, StatType::CriDmg},
    {ImpactType::ImmuneChance, StatType::ImmuneChance},
    {ImpactType::MoveSpeed, StatType::MoveSpeed},
    {ImpactType::Shield, StatType::Shield},
    {ImpactType::DamageReduction, StatType::DamageReduction},
    {ImpactType::AttackSpeed, StatType::AttackSpeed},
    {ImpactType::AbsorbHp, StatType::AbsorbHp},
    {ImpactType::ShieldCount, StatType::ShieldCount},
    {ImpactType::CriResist, StatType::CriResist},
    {ImpactType::HealUp, StatType::HealUp},
};

}  // namespace

// The id must not be in the map yet; both controllers look it up before they add.
Recvd* BuffUpDownValue::RecvdDic::MakeRecvd(int64_t buffId) {
    Recvd* recvd = _recvdPool->MakeItem();
    recvd->buffId = buffId;
    _dic.Add(buffId, recvd);
    return recvd;
}

void BuffUpDownValue::RecvdDic::Remove(Recvd* recvd) {
    // The key is read from the instance, so this comes before the instance goes back to the pool.
    _dic.Remove(recvd->buffId);
    _recvdPool->Add(recvd);
}

Recvd* BuffUpDownValue::RecvdList::MakeRecvd(int64_t buffId) {
    Recvd* recvd = _dic->MakeRecvd(buffId);
    Add(recvd);
    ++_count;
    return recvd;
}

void BuffUpDownValue::RecvdList::RemoveNext(Recvd* prev) {
    // Taken out of the list first, then out of the shared map, so that neither still points to an
    // instance in the pool.
    _dic->Remove(PopNext(prev));
    --_count;
}

void BuffUpDownValue::RecvdList::RemoveAll() {
    while (GetHead()) RemoveNext(nullptr);
}

// These impacts change health directly and have no stat behind them.
bool BuffUpDownValue::IsBuffDot(ImpactType impactType) {
    return impactType == ImpactType::TrueDamage || impactType == ImpactType::PhysicalDamage ||
           impactType == ImpactType::MagicDamage || impactType == ImpactType::Heal;
}

bool BuffUpDownValue::TryGetStatType(ImpactType impactType, StatType& statType) {
    for (const auto& [impact, stat] : kStatOfImpact) {
        if (impact != impactType) continue;
        statType = stat;
        return true;
    }
    // statType is left as it was.
    return false;
}

void BuffUpDownValue::SetMaxCount(int maxCount) {
    _maxCount = maxCount;
    // Zero or less means no maximum.
    _hasMaxCount = maxCount > 0;
}

void BuffUpDownValue::SetBuffVal(float addBuff, float mulBuff) {
    _addBuff = addBuff;
    _mulBuff = mulBuff;
}

int BuffUpDownValue::GetActiveCount() const {
    return _hasMaxCount ? std::min(_recvdList.GetCount(), _maxCount) : _recvdList.GetCount();
}

void BuffUpDownValue::Add(int64_t buffId, bool isMulBuff, float buffVal, float duration, float tick, UnitId* makerId,
                          IBuffUpDownHandler* handler, bool addToTotals) {
    Recvd& recvd = *_recvdList.MakeRecvd(buffId);
    recvd.isMulBuff = isMulBuff;
    recvd.buffVal = buffVal;
    recvd.restTime = duration;
    // The first tick comes one full tick after the start, not at once.
    recvd.tick = recvd.tickRestTime = tick;
    recvd.fromTeamId = makerId ? makerId->teamId : 0;
    recvd.handler = handler;

    // Counts the new instance too: with a maximum of 3, the third is active (3 == 3) and the
    // fourth is not (4 != 3).
    const bool active = _recvdList.GetCount() == GetActiveCount();
    if (addToTotals && active) (isMulBuff ? _mulBuff : _addBuff) += buffVal;
}

void BuffUpDownValue::UpdateBuffVal() {
    // Starting from zero instead of subtracting leaves no rounding error behind.
    SetBuffVal(0, 0);
    int restCount = GetActiveCount();
    for (const Recvd* recvd : _recvdList) {
        // With a maximum of 2, values of 10, 20 and 30 make 30. When the first ends, the third
        // moves up and they make 50.
        if (restCount-- == 0) break;
        (recvd->isMulBuff ? _mulBuff : _addBuff) += recvd->buffVal;
    }
}

bool BuffUpDownValue::RemoveEnded() {
    bool activeEnded = false;
    int survivorCount = 0;
    Recvd* prev = nullptr;
    while (Recvd* recvd = _recvdList.GetNext(prev)) {
        if (recvd->restTime > 0) {
            ++survivorCount;
            prev = recvd;
            continue;
        }
        // Only instances still running before this one count. With a maximum of 2, the end of the
        // third alone leaves the totals as they are, while the end of the first changes them.
        activeEnded |= !_hasMaxCount || survivorCount < _maxCount;
        _recvdList.RemoveNext(prev);
    }
    return activeEnded;
}

void BuffUpDownValue::CountTimer(float elapsedTime, IBuffDot& receiver, int countDiffToSum) {
    const int activeCount = GetActiveCount();
    Recvd* prev = nullptr;
    for (int position = 0; Recvd* recvd = _recvdList.GetNext(prev); ++position) {
        // The tick clock stops at the instance's end, so that no later tick fires.
        recvd->tickRestTime -= std::min(elapsedTime, recvd->restTime);
        recvd->restTime -= elapsedTime;

        // The first instance also ticks for the stacks that only the side holds: with 2 active
        // here and a difference of 3 it applies 4 times and the second once, 5 in all. Those past
        // the maximum keep their clocks but apply nothing.
        const int repeatCount = position >= activeCount ? 0 : position == 0 ? 1 + countDiffToSum : 1;
        // One long count can hold several ticks: with a tick of 0.4 just begun and 1.0 elapsed,
        // the clock goes from -0.6 to -0.2 to 0.2, and two ticks fire.
        while (recvd->tick > kMinTick && recvd->tickRestTime <= 0) {
            recvd->tickRestTime += recvd->tick;
            for (int i = 0; i < repeatCount; ++i) receiver.AddHp(recvd->buffVal, recvd->fromTeamId);
        }

        // Checked after the ticks, so a tick due exactly at the end still fires.
        if (recvd->restTime > 0) {
            prev = recvd;
        } else {
            _recvdList.RemoveNext(prev);
        }
    }
}

uint64_t BuffUpDownValue::GetQuietSteps(uint64_t most) const {
    uint64_t quiet = most;
    // The step that brings a time to zero is not quiet, hence the one taken off: an instance that
    // ends on the fourth step leaves 3. The limit is one higher to make up for it.
    for (const Recvd* recvd : _recvdList)
        quiet = std::min(quiet, StepCountdown::StepsToZero(recvd->restTime, most + 1) - 1);
    return quiet;
}

void BuffUpDownValue::TakeQuietSteps(uint64_t steps) {
    // Tick clocks are left alone, as only stacks that do not tick have quiet steps.
    for (Recvd* recvd : _recvdList) recvd->restTime = StepCountdown::AfterSteps(recvd->restTime, steps);
}

void BuffUpDownValue::Clear() {
    _recvdList.RemoveAll();
    // The object is used again from the pool, and Add builds on the totals it finds.
    SetBuffVal(0, 0);
}

}  // namespace Ostrevan::Ingame::Model
