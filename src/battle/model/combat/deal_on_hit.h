#pragma once

#include "battle/model/common/pooled.h"
#include "battle/model/units/fx_on_off.h"
#include "battle/model/units/i_deal_on_hit.h"
#include "battle/model/units/sound_on_off.h"

namespace Ostrevan::Ingame::Setting {
struct DealParam;
}

namespace Ostrevan::Ingame::Model {

class BuffIdMaker;

// One running reaction. It answers with the stats its carrier had when it was given.
class DealMaker : public LinkedListNode<DealMaker> {
public:
    void Set(Unit& dealer, const Setting::DealParam* dealParam, UnitId* paramOwnerId,
             const Setting::IBuffData& buffData, float duration, const Vec3& hitDir, BuffIdMaker& buffIdMaker);
    void Deal(Unit* dealer, Unit* target, DealingType dealingType);
    void CountTimer(float elapsedTime);
    // True when this is that very reaction; it then lasts at least `duration`.
    bool IncDuration(const Setting::DealParam* dealParam, UnitId* paramOwnerId, float duration);
    bool IsAlive() const { return _alive; }
    void Clear(Unit* dealer);

private:
    Dealer _dealerInfo;
    const Setting::DealParam* _dealParam = nullptr;
    UnitId* _paramOwnerId = nullptr;
    BuffIdMaker* _buffIdMaker = nullptr;
    FxOnOff _fxOnOff;
    SoundOnOff _soundOnOff;
    bool _alive = false;
    float _restTime = 0;
    DealingType _canDealType = DealingType::None;  // None answers every kind of hit.
};

// The reactions of one unit, in the order they were given. An answer is never answered.
class DealOnHit final : public Pooled<DealOnHit>, public IDealOnHit {
public:
    void SetUnit(Unit& unit, BuffIdMaker& buffIdMaker, LinkedListNodePool<DealMaker>& dealMakerPool);

    void Add(UnitId* dealParamOwnerId, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir) override;
    void Deal(UnitId* targetId, DealingType dealingType) override;
    void CountTimer(float elapsedTime) override;
    void Destroy() override;

private:
    Unit* _owner = nullptr;
    BuffIdMaker* _buffIdMaker = nullptr;
    LinkedListNodePool<DealMaker>* _dealMakerPool = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
