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

private:
    void ApplyBuffValToUnit(bool on, float addBuff, float mulBuff);

    Unit* _owner = nullptr;
    Setting::ImpactType _impactType{};
    bool _isBuffDot = false;
    LinkedList<BuffUpDown> _buffList;
    BuffUpDownDic* _buffDic = nullptr;
};

inline void BuffUpDownStat::CountTimer(float elapsedTime) {
    bool dirty = false;
    BuffUpDown* prev = nullptr;
    while (BuffUpDown* buff = _buffList.GetNext(prev)) {
        buff->CountTimer(elapsedTime);
        dirty |= buff->IsDirty();
        if (buff->HasRecvds()) {
            prev = buff;
        } else {
            _buffDic->Remove(_buffList.PopNext(prev));
        }
    }
    if (dirty) UpdateStat();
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
