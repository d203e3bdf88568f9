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
    bool CountTimer(float elapsedTime) { return CountDown(elapsedTime) && RemoveEnded(); }
    // The same in two halves: the count, true when any instance ran out, and then taking those out.
    bool CountDown(float elapsedTime);
    bool RemoveEnded();
    // The first instance ticks `countDiffToSum` more times, for the stacks that the rest of the side holds.
    void CountTimer(float elapsedTime, IBuffDot& receiver, int countDiffToSum);
    // For a stack that does not tick: how many of the coming steps end none of its instances, up to `most`; and taking
    // that many such steps off at once.
    uint64_t GetQuietSteps(uint64_t most) const;
    void TakeQuietSteps(uint64_t steps);
    void Clear();

private:
    int _maxCount = 0;
    bool _hasMaxCount = false;
    float _addBuff = 0;
    float _mulBuff = 0;
    RecvdList _recvdList;
};

// Inline, as it runs for every buff of every unit each step, and without calls.
inline bool BuffUpDownValue::CountDown(float elapsedTime) {
    bool anyEnded = false;
    for (Recvd* recvd : _recvdList) {
        recvd->restTime -= elapsedTime;
        anyEnded |= !(recvd->restTime > 0);
    }
    return anyEnded;
}

}  // namespace Ostrevan::Ingame::Model
