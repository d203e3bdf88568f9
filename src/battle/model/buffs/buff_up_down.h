#pragma once

#include "battle/model/buffs/buff_icon_on_off.h"
#include "battle/model/buffs/buff_up_down_value.h"
#include "battle/model/units/fx_on_off.h"
#include "battle/model/units/sound_on_off.h"

namespace Ostrevan::Ingame::Model {

// One authored impact on one unit: its stack, icon, effect and sound.
class BuffUpDown final : public LinkedListNode<BuffUpDown>, public IBuffUpDownHandler, public IBuffDot {
public:
    void SetUnit(Unit* owner, const Setting::IBuffData& buffData, BuffUpDownValue::RecvdDic& recvdDic);
    void Add(int64_t buffId, float buffVal, float duration, const Setting::IBuffData& buffData, const Vec3& hitDir,
             UnitId* makerId, bool withUI);
    void SetBuffSumVal(int count, float addBuff, float mulBuff);
    // A stack that does not tick counts in two halves. CountDown runs for every unit each step and only counts; it is
    // true when Settle has anything to do: an instance ran out, the totals changed, or the stack is empty.
    bool CountDown(float elapsedTime);
    void Settle();
    // A stack over time ticks as it counts.
    void CountDotTimer(float elapsedTime);
    // The steps to come in which CountDown would find nothing to settle, up to `most`; and taking such steps off.
    uint64_t GetQuietSteps(uint64_t most) const { return _dirty || !HasRecvds() ? 0 : _val.GetQuietSteps(most); }
    void TakeQuietSteps(uint64_t steps);
    void StopFx();
    void Clear();

    void ApplyTimeChange(float buffVal, float duration, const Setting::IBuffData& buffData, const Vec3& hitDir,
                         UnitId* makerId, bool withUI) override;
    void AddHp(float hpChange, int fromTeamId) override;

    Setting::ImpactType GetImpactType() const { return _impactType; }
    int GetImpactId() const { return _impactId; }
    bool IsBuffDot() const { return _isBuffDot; }
    bool IsBuffSum() const { return _isBuffSum; }
    float GetAddBuff() const { return _val.GetAddBuff(); }
    float GetMulBuff() const { return _val.GetMulBuff(); }
    bool HasRecvds() const { return _val.HasRecvds(); }
    bool IsDirty() const { return _dirty; }
    void ClearDirty() { _dirty = false; }

private:
    void UpdateFx(float buffVal, float duration, const Setting::IBuffData& buffData, const Vec3& hitDir,
                  UnitId* makerId, bool withUI);

    Unit* _owner = nullptr;
    FxOnOff _fxOnOff;
    SoundOnOff _soundOnOff;
    BuffIconOnOff _buffIconOnOff;
    float _buffIconRestTime = 0;
    Setting::ImpactType _impactType{};
    int _impactId = 0;
    bool _isBuffDot = false;
    bool _isBuffSum = false;
    int _countDiffToSum = 0;  // How many more stacks the side holds than this unit.
    bool _dirty = false;      // The totals changed since the stat was last set.
    BuffUpDownValue _val;
};

inline bool BuffUpDown::CountDown(float elapsedTime) {
    _buffIconRestTime -= elapsedTime;
    const bool anyEnded = _val.CountDown(elapsedTime);
    return anyEnded || _dirty || !HasRecvds();
}

// A unit's groups by impact id. A group without an id is never looked up again, so it is not entered.
class BuffUpDownDic {
public:
    void SetPool(LinkedListNodePool<BuffUpDown>* buffPool) { _buffPool = buffPool; }
    BuffUpDown* GetBuff(int impactId) const { return _dic.Get(impactId); }
    BuffUpDown* MakeBuff(int impactId);
    void Remove(BuffUpDown* buff);

private:
    SmallMap<int, BuffUpDown> _dic;
    LinkedListNodePool<BuffUpDown>* _buffPool = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
