/*
 * Declares the side's half of summed buffs: a controller that takes in instances, the map that
 * finds a sum by impact id, and the sum that passes its totals to the units. The sum is also the
 * handler of its instances, so refreshing one leads back to it through ApplyTimeChange.
 */
#pragma once

#include "battle/model/buffs/buff_up_down_value.h"
#include "battle/model/units/i_buff_up_down.h"

namespace Ostrevan::Ingame::Model {

class Team;

// One summed impact on one side. Every unit that holds the impact itself gets the side's total.
class BuffUpDownSum final : public LinkedListNode<BuffUpDownSum>, public IBuffUpDownHandler {
public:
    void SetTeam(Team* team, const Setting::IBuffData& buffData, BuffUpDownValue::RecvdDic& recvdDic);
    void Add(int64_t buffId, float duration, const Setting::IBuffData& buffData, UnitId* makerId);
    void CountTimer(float elapsedTime);
    void Clear();

    void ApplyTimeChange(float buffVal, float duration, const Setting::IBuffData& buffData, const Vec3& hitDir,
                         UnitId* makerId, bool withUI) override;

    int GetImpactId() const { return _impactId; }
    bool HasRecvds() const { return _val.HasRecvds(); }

private:
    // With false the units only store the new values, and their stats follow at their next count.
    void UpdateUnitBuffs(bool applyToUnitInstantly);

    Team* _team = nullptr;
    int _impactId = 0;
    bool _isBuffDot = false;
    BuffUpDownValue _val;
};

// A side's sums by impact id.
class BuffUpDownSumDic {
public:
    explicit BuffUpDownSumDic(LinkedListNodePool<BuffUpDownSum>& sumPool) : _sumPool(sumPool) {}

    BuffUpDownSum* GetSum(int impactId) const { return _dic.Get(impactId); }
    BuffUpDownSum* MakeSum(int impactId);
    void Remove(BuffUpDownSum* sum);

private:
    SmallMap<int, BuffUpDownSum> _dic;
    // Shared with the other sides and owned elsewhere, so it has to outlive this map.
    LinkedListNodePool<BuffUpDownSum>& _sumPool;
};

// The summed impacts of one side.
class BuffUpDownSumCtrl final : public IBuffUpDownSumCtrl {
public:
    // Registers itself with the team, which can reach it from then on until Destroy.
    BuffUpDownSumCtrl(Team& team, LinkedListNodePool<BuffUpDownSum>& sumPool,
                      LinkedListNodePool<BuffUpDownValue::Recvd>& recvdPool);

    void Add(int64_t buffId, float duration, const Setting::IBuffData* buffData, UnitId* makerId) override;
    void CountTimer(float elapsedTime) override;
    void Destroy() override;

private:
    Team* _team;
    LinkedList<BuffUpDownSum> _sumList;
    BuffUpDownSumDic _sumDic;
    // Spans all sums of the side, so a buff id stands for one instance here, whichever impact it
    // belongs to.
    BuffUpDownValue::RecvdDic _recvdDic;
};

}  // namespace Ostrevan::Ingame::Model
