#include "battle/model/buffs/buff_up_down_unit.h"

#include "battle/model/units/unit.h"
#include "battle/setup/records/buff_data.h"

namespace Ostrevan::Ingame::Model {

void BuffUpDownUnit::SetUnit(Unit& unit, LinkedListNodePool<BuffUpDownStat>& statPool,
                             LinkedListNodePool<BuffUpDown>& buffPool,
                             LinkedListNodePool<BuffUpDownValue::Recvd>& recvdPool) {
    _owner = &unit;
    _statDic.SetPool(&statPool);
    _buffDic.SetPool(&buffPool);
    _recvdDic.SetPool(&recvdPool);
    unit.SetBuffUpDown(this);
}

void BuffUpDownUnit::Add(int64_t buffId, float buffVal, float duration, const Setting::IBuffData* buffData,
                         const Vec3& hitDir, UnitId* makerId, bool withUI) {
    if (!buffData) return;
    if (duration == 0) duration = kFloatMax;

    if (BuffUpDownValue::Recvd* recvd = _recvdDic.GetRecvd(buffId)) {
        recvd->restTime = duration;
        recvd->handler->ApplyTimeChange(buffVal, duration, *buffData, hitDir, makerId, withUI);
        return;
    }
    BuffUpDown& buff = GetOrMakeBuff(*buffData);
    buff.Add(buffId, buffVal, duration, *buffData, hitDir, makerId, withUI);
    if (!buff.IsBuffSum()) UpdateStat(buff);
}

BuffUpDown& BuffUpDownUnit::GetOrMakeBuff(const Setting::IBuffData& buffData) {
    if (BuffUpDown* buff = _buffDic.GetBuff(buffData.GetId())) return *buff;

    BuffUpDownStat* stat = _statDic.GetStat(buffData.GetBuffType());
    if (!stat) {
        stat = _statDic.MakeStat();
        stat->SetUnit(_owner, buffData.GetBuffType(), _buffDic);
    }
    return *stat->MakeBuff(buffData, _recvdDic);
}

void BuffUpDownUnit::UpdateStat(const BuffUpDown& buff) {
    if (buff.IsDirty()) _statDic.GetStat(buff.GetImpactType())->UpdateStat();
}

void BuffUpDownUnit::SetBuffSumVal(int impactId, int count, float addBuff, float mulBuff, bool applyToUnitInstantly) {
    BuffUpDown* buff = _buffDic.GetBuff(impactId);
    if (!buff) return;
    buff->SetBuffSumVal(count, addBuff, mulBuff);
    if (applyToUnitInstantly) UpdateStat(*buff);
}

void BuffUpDownUnit::StopFx(Setting::ImpactType impactType) {
    if (BuffUpDownStat* stat = _statDic.GetStat(impactType)) stat->StopFx();
}

void BuffUpDownUnit::CountTimer(float elapsedTime) {
    BuffUpDownStat* prev = nullptr;
    while (BuffUpDownStat* stat = _statDic.GetNext(prev)) {
        stat->CountTimer(elapsedTime);
        if (stat->HasBuffs()) {
            prev = stat;
        } else {
            _statDic.RemoveNext(prev);
        }
    }
}

void BuffUpDownUnit::Destroy() {
    _statDic.RemoveAll();
    if (_owner) std::exchange(_owner, nullptr)->SetBuffUpDown(nullptr);
    ReturnToPool();
}

}  // namespace Ostrevan::Ingame::Model
