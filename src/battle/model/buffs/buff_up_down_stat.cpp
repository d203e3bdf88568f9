/*
 * Adds up the groups of one impact type, writes the result to the unit's stat, and manages the
 * unit's list of such entries. Counting and settling both go through CountEachBuff, which frees
 * the groups left empty and recomputes the stat at most once, after the last group. Entries and
 * groups are pooled, so each is cleared on its way back.
 */
#include "battle/model/buffs/buff_up_down_stat.h"

#include <algorithm>

#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/buff_data.h"

namespace Ostrevan::Ingame::Model {

void BuffUpDownStat::SetUnit(Unit* owner, Setting::ImpactType impactType, BuffUpDownDic& buffDic) {
    _owner = owner;
    _impactType = impactType;
    _isBuffDot = BuffUpDownValue::IsBuffDot(impactType);
    _buffDic = &buffDic;
}

BuffUpDown* BuffUpDownStat::MakeBuff(const Setting::IBuffData& buffData, BuffUpDownValue::RecvdDic& recvdDic) {
    BuffUpDown* buff = _buffDic->MakeBuff(buffData.GetId());
    // The pooled group is blank until this call, which also gives it the impact type that its stat
    // is later found by.
    buff->SetUnit(_owner, buffData, recvdDic);
    _buffList.Add(buff);
    return buff;
}

void BuffUpDownStat::UpdateStat() {
    if (_isBuffDot) return;
    bool on = false;
    float addBuff = 0;
    float mulBuff = 0;
    for (BuffUpDown* buff : _buffList) {
        buff->ClearDirty();
        // An empty group may still be in the list; it adds nothing and does not keep the stat's
        // buff on.
        if (!buff->HasRecvds()) continue;
        on = true;
        // Sums and factors are added up apart: groups of +10, +5 and a factor of 0.2 give 15 and
        // 0.2.
        addBuff += buff->GetAddBuff();
        mulBuff += buff->GetMulBuff();
    }
    ApplyBuffValToUnit(on, addBuff, mulBuff);
}

void BuffUpDownStat::ApplyBuffValToUnit(bool on, float addBuff, float mulBuff) {
    StatType statType{};
    if (!_owner || !BuffUpDownValue::TryGetStatType(_impactType, statType)) return;

    Stat& stat = *_owner->GetStat();
    stat.SetBuff(statType, on, addBuff, mulBuff);
    // Idle movement has a stat of its own, which would keep the old speed without this.
    if (statType == StatType::MoveSpeed) stat.SetBuff(StatType::IdleMoveSpeed, on, addBuff, mulBuff);
    if (statType == StatType::AttackSpeed && _owner->GetSkillCtrl()) _owner->GetSkillCtrl()->ApplyAttackSpeed();
}

template <class Count>
void BuffUpDownStat::CountEachBuff(Count count) {
    bool dirty = false;
    BuffUpDown* prev = nullptr;
    while (BuffUpDown* buff = _buffList.GetNext(prev)) {
        count(*buff);
        // Read before the group can be removed below, so that the end of a group still leads to a
        // recount of the stat.
        dirty |= buff->IsDirty();
        if (buff->HasRecvds()) {
            prev = buff;
        } else {
            _buffDic->Remove(_buffList.PopNext(prev));
        }
    }
    if (dirty) UpdateStat();
}

void BuffUpDownStat::CountDotTimer(float elapsedTime) {
    CountEachBuff([&](BuffUpDown& buff) { buff.CountDotTimer(elapsedTime); });
}

void BuffUpDownStat::Settle() {
    CountEachBuff([](BuffUpDown& buff) { buff.Settle(); });
}

uint64_t BuffUpDownStat::GetQuietSteps(uint64_t most) const {
    // Ticks have to fire on their own step, so a ticking stat can never skip one.
    if (_isBuffDot) return 0;
    uint64_t quiet = most;
    // The least found so far is the limit for the next group, so the search narrows as it goes.
    for (const BuffUpDown* buff : _buffList) quiet = std::min(quiet, buff->GetQuietSteps(quiet));
    return quiet;
}

void BuffUpDownStat::TakeQuietSteps(uint64_t steps) {
    for (BuffUpDown* buff : _buffList) buff->TakeQuietSteps(steps);
}

void BuffUpDownStat::StopFx() {
    for (BuffUpDown* buff : _buffList) buff->StopFx();
}

void BuffUpDownStat::Clear() {
    while (BuffUpDown* buff = _buffList.PopHead()) _buffDic->Remove(buff);
    // Turns the stat's buff off while the owner is still known; the groups are already gone by
    // then.
    ApplyBuffValToUnit(false, 0, 0);
    _owner = nullptr;
}

BuffUpDownStat* BuffUpDownStatDic::GetStat(Setting::ImpactType impactType) const {
    for (BuffUpDownStat* stat : *this) {
        if (stat->GetImpactType() == impactType) return stat;
    }
    return nullptr;
}

BuffUpDownStat* BuffUpDownStatDic::MakeStat() {
    BuffUpDownStat* stat = _statPool->MakeItem();
    // The entry has no impact type of its own yet. The caller sets it next, or GetStat would not
    // find it.
    Add(stat);
    return stat;
}

void BuffUpDownStatDic::RemoveNext(BuffUpDownStat* prev) {
    BuffUpDownStat* stat = PopNext(prev);
    stat->Clear();
    _statPool->Add(stat);
}

void BuffUpDownStatDic::RemoveAll() {
    while (GetHead()) RemoveNext(nullptr);
}

}  // namespace Ostrevan::Ingame::Model
