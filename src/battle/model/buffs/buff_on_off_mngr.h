/*
 * Declares a timed on/off buff, which is driven through the IBuffOnOff interface, and the manager
 * that starts such buffs and holds their pool.
 */
#pragma once

#include "battle/model/buffs/buff_icon_on_off.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/fx_on_off.h"
#include "battle/model/units/i_buff_on_off.h"
#include "battle/model/units/sound_on_off.h"

namespace Ostrevan::Ingame::Model {

// One on/off buff on one unit, with its icon, effect and sound.
class BuffOnOff final : public Pooled<BuffOnOff>, public IBuffOnOff {
public:
    void SetUnit(Unit& unit, const Setting::IBuffData& buffData, float duration, const Vec3& hitDir, UnitId* makerId);

    void Add(const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId) override;
    void CountTimer(float elapsedTime) override;
    void Destroy() override;

private:
    void SetSlot(IBuffOnOff* buff);

    // Null in a new object, until a unit is set. The effect, sound and icon below belong to this
    // one buff.
    Unit* _owner = nullptr;
    FxOnOff _fxOnOff;
    SoundOnOff _soundOnOff;
    BuffIconOnOff _buffIconOnOff;
    Setting::ImpactType _buffType = Setting::ImpactType::Immortal;
    float _restTime = 0;
};

// Starts or extends the on/off buffs of units.
class BuffOnOffMngr {
public:
    void Start(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId);

private:
    // Has to outlive the buffs drawn from it, since a pooled object goes back to its pool once it
    // is done with.
    LinkedListNodePool<BuffOnOff> _pool;
};

}  // namespace Ostrevan::Ingame::Model
