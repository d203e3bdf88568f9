/*
 * Runs one stack of buff instances on one unit and keeps its icon, effect and sound going with it.
 * SetUnit has to come before Add, and Clear ends the use before the object goes back to its pool.
 * The totals come from the stack's own instances or, for a summed impact, from the side through
 * SetBuffSumVal. A stack that ticks has no totals and turns its ticks into heals or damage in
 * AddHp. A change of totals sets _dirty, which tells the owning stat to recompute.
 */
#include "battle/model/buffs/buff_up_down.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/common/timer.h"
#include "battle/setup/records/buff_data.h"

namespace Ostrevan::Ingame::Model {

using Setting::IBuffData;

void BuffUpDown::SetUnit(Unit* owner, const IBuffData& buffData, BuffUpDownValue::RecvdDic& recvdDic) {
    _owner = owner;
    _impactType = buffData.GetBuffType();
    _impactId = buffData.GetId();
    _isBuffDot = BuffUpDownValue::IsBuffDot(_impactType);
    // Sides keep their sums by impact id, so a group without an id adds up its own values even if
    // its data asks for a sum.
    _isBuffSum = buffData.IsBuffSum() && _impactId > 0;
    _countDiffToSum = 0;
    _dirty = false;
    _val.SetRecvdDic(&recvdDic);
    _val.SetMaxCount(buffData.GetMaxStack());
}

void BuffUpDown::Add(int64_t buffId, float buffVal, float duration, const IBuffData& buffData, const Vec3& hitDir,
                     UnitId* makerId, bool withUI) {
    // A summed group gets its totals from its side.
    const bool ownsTotals = !_isBuffDot && !_isBuffSum;
    _val.Add(buffId, buffData.IsMulBuff(), buffVal, duration, buffData.GetTick(), makerId, this, ownsTotals);
    _dirty |= ownsTotals;
    UpdateFx(buffVal, duration, buffData, hitDir, makerId, withUI);
}

void BuffUpDown::SetBuffSumVal(int count, float addBuff, float mulBuff) {
    if (!HasRecvds()) return;
    if (_isBuffDot) {
        // With 5 active on the side and 2 here the difference is 3, which the first instance ticks
        // on top of its own. It never goes below zero.
        _countDiffToSum = std::max(0, count - _val.GetActiveCount());
        return;
    }
    _val.SetBuffVal(addBuff, mulBuff);
    _dirty = true;
}

void BuffUpDown::Settle() {
    // A summed group that still holds instances keeps the totals its side gave it. Once empty it
    // goes on, so that its totals drop to zero.
    if (!_val.RemoveEnded() || (_isBuffSum && HasRecvds())) return;
    _val.UpdateBuffVal();
    _dirty = true;
}

void BuffUpDown::CountDotTimer(float elapsedTime) {
    _buffIconRestTime -= elapsedTime;
    _val.CountTimer(elapsedTime, *this, _countDiffToSum);
    _dirty |= !HasRecvds();
}

void BuffUpDown::TakeQuietSteps(uint64_t steps) {
    _buffIconRestTime = StepCountdown::AfterSteps(_buffIconRestTime, steps);
    _val.TakeQuietSteps(steps);
}

void BuffUpDown::AddHp(float hpChange, int fromTeamId) {
    if (!_owner) return;
    // The sign of the value picks heal or damage, whatever the impact type; zero does neither.
    if (hpChange > 0) {
        ModelHandler::instance()->ApplyHeal(_owner, hpChange, fromTeamId, false, true);
    } else if (hpChange < 0) {
        ModelHandler::instance()->ApplyDamage(_owner, hpChange, false, true, fromTeamId, false);
    }
}

void BuffUpDown::ApplyTimeChange(float buffVal, float duration, const IBuffData& buffData, const Vec3& hitDir,
                                 UnitId* makerId, bool withUI) {
    UpdateFx(buffVal, duration, buffData, hitDir, makerId, withUI);
}

void BuffUpDown::UpdateFx(float buffVal, float duration, const IBuffData& buffData, const Vec3& hitDir, UnitId* makerId,
                          bool withUI) {
    // A shorter buff leaves the icon alone: with 5 seconds left on it, one of 3 seconds does not
    // restart it.
    if (withUI && duration > _buffIconRestTime) {
        _buffIconRestTime = duration;
        // Damage reduction has its sign reversed: there a negative value is the one shown as a
        // buff.
        const bool isBuff = _impactType == Setting::ImpactType::DamageReduction ? buffVal < 0 : buffVal > 0;
        _buffIconOnOff.ShowIcon(_owner, _impactType, isBuff, duration, duration, true);
    }
    _fxOnOff.ShowFx(_owner, buffData.GetFxParams(), hitDir, makerId, false);
    _soundOnOff.PlaySound(_owner, buffData.GetSoundParam(), false);
}

void BuffUpDown::StopFx() {
    _buffIconOnOff.HideIcon(_owner);
    _fxOnOff.HideFx(_owner);
    _soundOnOff.StopSound(_owner);
    _buffIconRestTime = 0;
}

void BuffUpDown::Clear() {
    // Needs the owner, so it comes before the owner is let go; likewise the instances are checked
    // before they are removed.
    StopFx();
    _dirty |= HasRecvds();
    _val.Clear();
    _owner = nullptr;
}

BuffUpDown* BuffUpDownDic::MakeBuff(int impactId) {
    BuffUpDown* buff = _buffPool->MakeItem();
    if (impactId > 0) _dic.Add(impactId, buff);
    return buff;
}

void BuffUpDownDic::Remove(BuffUpDown* buff) {
    _dic.Remove(buff->GetImpactId());
    buff->Clear();
    _buffPool->Add(buff);
}

}  // namespace Ostrevan::Ingame::Model
