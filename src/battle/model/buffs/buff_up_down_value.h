#pragma once

#include <cstdint>

#include "battle/model/buffs/small_map.h"
#include "battle/model/stats/stat.h"
#include "battle/model/units/unit_id.h"
#include "battle/setup/records/impact_type.h"
#include "core/linked_list.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
class IBuffData;
}

namespace Ostrevan::Ingame::Model {

// The owner of a stack. It hears when an arrival restarts the time of one of its instances.
class IBuffUpDownHandler {
public:
    virtual ~IBuffUpDownHandler() = default;
    virtual void ApplyTimeChange(float buffVal, float duration, const Setting::IBuffData& buffData, const Vec3& hitDir,
                                 UnitId* makerId, bool withUI) = 0;
};

// Receives the ticks of damage and healing over time.
class IBuffDot {
public:
    virtual ~IBuffDot() = default;
    virtual void AddHp(float hpChange, int fromTeamId) = 0;
};

// The stack of one impact: its received instances, oldest first. With a maximum only the oldest count; the others wait
// while their time runs.
class BuffUpDownValue {
public:
    // One received instance.
    struct Recvd : LinkedListNode<Recvd> {
        int64_t buffId = 0;
        bool isMulBuff = false;
        float buffVal = 0;  // A stat value, or the change of hit points a tick.
        float restTime = 0;
        float tick = 0;
        float tickRestTime = 0;
        int fromTeamId = 0;
        IBuffUpDownHandler* handler = nullptr;
    };

    // Every instance of one unit or side by buff id, whatever its stack.
    class RecvdDic {
    public:
        void SetPool(LinkedListNodePool<Recvd>* recvdPool) { _recvdPool = recvdPool; }
        Recvd* GetRecvd(int64_t buffId) const { return _dic.Get(buffId); }
        Recvd* MakeRecvd(int64_t buffId);
        void Remove(Recvd* recvd);

    private:
        SmallMap<int64_t, Recvd> _dic;
        LinkedListNodePool<Recvd>* _recvdPool = nullptr;
    };

    // The instances of one stack, kept in step with their owner's RecvdDic.
    class RecvdList : public LinkedList<Recvd> {
    public:
        void SetDic(RecvdDic* dic) { _dic = dic; }
        int GetCount() const { return _count; }
        Recvd* MakeRecvd(int64_t buffId);
        void RemoveNext(Recvd* prev);
        void RemoveAll();

    private:
        int _count = 0;
        RecvdDic* _dic = nullptr;
    };

    static bool IsBuffDot(Setting::ImpactType impactType);
    static bool TryGetStatType(Setting::ImpactType impactType, StatType& statType);

    void SetRecvdDic(RecvdDic* recvdDic) { _recvdList.SetDic(recvdDic); }
    void SetMaxCount(int maxCount);
    void SetBuffVal(float addBuff, float mulBuff);
    float GetAddBuff() const { return _addBuff; }
    float GetMulBuff() const { return _mulBuff; }
    bool HasRecvds() const { return _recvdList.GetCount() > 0; }
    int GetActiveCount() const;

    void Add(int64_t buffId, bool isMulBuff, float buffVal, float duration, float tick, UnitId* makerId,
             IBuffUpDownHandler* handler, bool addToTotals);
    void UpdateBuffVal();
    // True when an active instance ended, so that the totals are out of date.
    bool CountTimer(float elapsedTime);
    // The first instance ticks `countDiffToSum` more times, for the stacks that the rest of the side holds.
    void CountTimer(float elapsedTime, IBuffDot& receiver, int countDiffToSum);
    void Clear();

private:
    // Takes out the instances whose time is up. True when one of them was active.
    bool RemoveEnded();

    int _maxCount = 0;
    bool _hasMaxCount = false;
    float _addBuff = 0;
    float _mulBuff = 0;
    RecvdList _recvdList;
};

// Inline, like the timers of the stack and the stat above it, as it runs for every unit each step. The count goes
// without calls; the ended instances, if any, are taken out afterwards in order, as if in the same pass.
inline bool BuffUpDownValue::CountTimer(float elapsedTime) {
    bool anyEnded = false;
    for (Recvd* recvd : _recvdList) {
        recvd->restTime -= elapsedTime;
        anyEnded |= !(recvd->restTime > 0);
    }
    return anyEnded && RemoveEnded();
}

}  // namespace Ostrevan::Ingame::Model
