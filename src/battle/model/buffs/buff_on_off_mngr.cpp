/*
 * Runs the timed Immortal and ImmuneCC buffs, at most one of each kind on a unit. Start looks in
 * the unit's slot for that kind: a running buff is extended through Add, otherwise a pooled
 * BuffOnOff fills the slot. CountTimer ends it, and Destroy removes its icon, effects and sound.
 */
#include "battle/model/buffs/buff_on_off_mngr.h"

#include "battle/model/units/unit.h"
#include "battle/setup/records/buff_data.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactType;

void BuffOnOff::SetUnit(Unit& unit, const Setting::IBuffData& buffData, float duration, const Vec3& hitDir,
                        UnitId* makerId) {
    _owner = &unit;
    _buffType = buffData.GetBuffType();
    _restTime = duration;
    // SetSlot reads both the owner and the buff type, so they are set above.
    SetSlot(this);
    _buffIconOnOff.ShowIcon(_owner, _buffType, true, duration, duration, true);
    _fxOnOff.ShowFx(_owner, buffData.GetFxParams(), hitDir, makerId, true);
    _soundOnOff.PlaySound(_owner, buffData.GetSoundParam(), true);
}

void BuffOnOff::Add(const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId) {
    if (!_owner) return;
    // A repeat never shortens the buff: with 5 left, a new 3 changes nothing and a new 8 sets it
    // to 8.
    const bool longer = duration > _restTime;
    if (longer) {
        _restTime = duration;
        _buffIconOnOff.ShowIcon(_owner, _buffType, true, duration, duration, true);
    }
    // Without data the time is still extended, but effects and sound stay as they are.
    if (!buffData) return;
    _fxOnOff.ShowFx(_owner, buffData->GetFxParams(), hitDir, makerId, longer);
    _soundOnOff.PlaySound(_owner, buffData->GetSoundParam(), longer);
}

void BuffOnOff::CountTimer(float elapsedTime) {
    _restTime -= elapsedTime;
    if (!_owner || _restTime <= 0) Destroy();
}

void BuffOnOff::Destroy() {
    _buffIconOnOff.HideIcon(_owner);
    _fxOnOff.HideFx(_owner);
    _soundOnOff.StopSound(_owner);
    // The slot is emptied while the owner is still known; otherwise the unit would keep pointing
    // at a pooled object.
    if (_owner) SetSlot(nullptr);
    _owner = nullptr;
    ReturnToPool();
}

void BuffOnOff::SetSlot(IBuffOnOff* buff) {
    if (_buffType == ImpactType::Immortal) {
        _owner->SetImmortal(buff);
    } else {
        _owner->SetImmuneCC(buff);
    }
}

void BuffOnOffMngr::Start(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                          UnitId* makerId) {
    if (!target || !buffData || target->IsFlagOn(UnitFlag::State_NonAlive)) return;
    const ImpactType type = buffData->GetBuffType();
    // SetSlot treats whatever is not Immortal as ImmuneCC, so other types must be turned away
    // here.
    if (type != ImpactType::Immortal && type != ImpactType::ImmuneCC) return;

    if (IBuffOnOff* running = type == ImpactType::Immortal ? target->GetImmortal() : target->GetImmuneCC()) {
        running->Add(buffData, duration, hitDir, makerId);
    } else {
        BuffOnOff::Make(_pool)->SetUnit(*target, *buffData, duration, hitDir, makerId);
    }
}

}  // namespace Ostrevan::Ingame::Model
