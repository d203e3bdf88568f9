#pragma once

#include "battle/model/buffs/buff_up_down.h"

namespace Ostrevan::Ingame::Model {

// All groups of one impact type on one unit. Their totals together make the stat's buff.
class BuffUpDownStat : public LinkedListNode<BuffUpDownStat> {
public:
    void SetUnit(Unit* owner, Setting::ImpactType impactType, BuffUpDownDic& buffDic);
    BuffUpDown* MakeBuff(const Setting::IBuffData& buffData, BuffUpDownValue::RecvdDic& recvdDic);
    void UpdateStat();
    void CountTimer(float elapsedTime);
    void StopFx();
    void Clear();

    Setting::ImpactType GetImpactType() const { return _impactType; }
    bool HasBuffs() const { return _buffList.GetHead() != nullptr; }
    bool IsBuffDot() const { return _isBuffDot; }
    // For a stat that does not tick: the steps to come in which CountTimer would change nothing but the times, up to
    // `most`; and taking such steps off at once.
    uint64_t GetQuietSteps(uint64_t most) const;
    void TakeQuietSteps(uint64_t steps);

private:
    void CountDotTimer(float elapsedTime);
    void Settle();
    // Visits every group in order, and lets go of those left without instances.
    template <class Count>
    void CountEachBuff(Count count);
    void ApplyBuffValToUnit(bool on, float addBuff, float mulBuff);

    Unit* _owner = nullptr;
    Setting::ImpactType _impactType{};
    bool _isBuffDot = false;
    LinkedList<BuffUpDown> _buffList;
    BuffUpDownDic* _buffDic = nullptr;
};

// The common step, in which no instance runs out and nothing changed, goes without calls. Counting every group down
// before any is settled changes nothing, as a group's count reads and writes only its own instances, and a stat's
// groups are all of its impact type, so all tick or none does.
inline void BuffUpDownStat::CountTimer(float elapsedTime) {
    if (_isBuffDot) return CountDotTimer(elapsedTime);
    bool settle = false;
    for (BuffUpDown* buff : _buffList) settle |= buff->CountDown(elapsedTime);
    if (settle) Settle();
}

// A unit's stat entries in the order they were made.
class BuffUpDownStatDic : public LinkedList<BuffUpDownStat> {
public:
    void SetPool(LinkedListNodePool<BuffUpDownStat>* statPool) { _statPool = statPool; }
    BuffUpDownStat* GetStat(Setting::ImpactType impactType) const;
    BuffUpDownStat* MakeStat();
    void RemoveNext(BuffUpDownStat* prev);
    void RemoveAll();

private:
    LinkedListNodePool<BuffUpDownStat>* _statPool = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
