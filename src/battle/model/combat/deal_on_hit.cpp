/*
 * Gives a unit timed reactions that strike back at whoever harms it. DealOnHit holds a list of
 * DealMaker items on its owner: Add prolongs a matching one or takes a new one from the pool, and
 * Deal offers an attacker to each of them. The answer is reserved as an ordinary hit rather than
 * applied on the spot. CountTimer retires reactions that have run out and Destroy ends the rest.
 * SetUnit must come first, because the owner, the pool and the id maker are all set there.
 */
#include "battle/model/combat/deal_on_hit.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/buff_id_maker.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"

namespace Ostrevan::Ingame::Model {

namespace {

// A reaction never stacks, so its buff data's stack limit says instead which hits it answers.
DealingType GetAnsweredType(const Setting::IBuffData& buffData) {
    switch (buffData.GetMaxStack()) {
        case 1: return DealingType::Direct;
        case 2: return DealingType::Missile;
        // None means no restriction here: with any other limit the reaction answers direct hits
        // and missiles alike.
        default: return DealingType::None;
    }
}

}  // namespace

void DealMaker::Set(Unit& dealer, const Setting::DealParam* dealParam, UnitId* paramOwnerId,
                    const Setting::IBuffData& buffData, float duration, const Vec3& hitDir, BuffIdMaker& buffIdMaker) {
    // The dealer is the unit that carries the reaction, not the one that gave it.
    _dealerInfo.Init(&dealer, dealer.GetWorldMask());
    _dealParam = dealParam;
    _paramOwnerId = paramOwnerId;
    _buffIdMaker = &buffIdMaker;
    _restTime = duration;
    _canDealType = GetAnsweredType(buffData);
    _alive = dealParam != nullptr;
    _fxOnOff.ShowFx(&dealer, buffData.GetFxParams(), hitDir, paramOwnerId, true);
    _soundOnOff.PlaySound(&dealer, buffData.GetSoundParam(), true);
}

void DealMaker::Deal(Unit* dealer, Unit* target, DealingType dealingType) {
    if (!dealer || !target || !_alive) return;
    if (_canDealType != DealingType::None && _canDealType != dealingType) return;

    // The hit numbers its impacts upwards from this id, so one is needed for each: three impacts
    // starting at 40 use 40 to 42.
    const int64_t buffIdMin = _buffIdMaker->AssignId(static_cast<int>(_dealParam->impacts.size()));
    ModelHandler::instance()->ResvDealByHit(dealer, &_dealerInfo, target, _dealParam, buffIdMin,
                                            target->GetPhy()->GetRootPos());
}

void DealMaker::CountTimer(float elapsedTime) {
    if (!_alive) return;
    _restTime -= elapsedTime;
    _alive = _restTime > 0;
}

// The same deal from the same owner renews the reaction instead of adding a second one. The longer
// time wins and the two are not summed: with 3 left, a new 5 gives 5 and a new 2 leaves 3.
bool DealMaker::IncDuration(const Setting::DealParam* dealParam, UnitId* paramOwnerId, float duration) {
    if (!_alive || dealParam != _dealParam || paramOwnerId != _paramOwnerId) return false;
    _restTime = std::max(_restTime, duration);
    return true;
}

// Effect and sound are tied to the unit and must end before the item goes back to the pool. The
// pointers are dropped so that a reused item can't match an old deal in IncDuration.
void DealMaker::Clear(Unit* dealer) {
    _fxOnOff.HideFx(dealer);
    _soundOnOff.StopSound(dealer);
    _dealerInfo.Clear();
    _alive = false;
    _paramOwnerId = nullptr;
    _buffIdMaker = nullptr;
    _dealParam = nullptr;
}

void DealOnHit::SetUnit(Unit& unit, BuffIdMaker& buffIdMaker, LinkedListNodePool<DealMaker>& dealMakerPool) {
    _owner = &unit;
    _buffIdMaker = &buffIdMaker;
    _dealMakerPool = &dealMakerPool;
    unit.SetDealOnHit(this);
}

void DealOnHit::Add(UnitId* dealParamOwnerId, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir) {
    if (!dealParamOwnerId || !buffData || !_owner) return;
    Unit* giver = ModelHandler::instance()->GetUnit(dealParamOwnerId);
    if (!giver) return;
    // The buff's value selects one of the giver's deals. Adding a half keeps a float such as
    // 2.9999 from being cut down to 2 instead of giving 3.
    const Setting::DealParam* dealParam =
        giver->GetModelEventParam()->GetDealParam(ToInt(buffData->GetBuffVal() + 0.5f));
    if (!dealParam) return;

    for (DealMaker* maker : _list) {
        if (maker->IncDuration(dealParam, dealParamOwnerId, duration)) return;
    }
    DealMaker* maker = _dealMakerPool->MakeItem();
    maker->Set(*_owner, dealParam, dealParamOwnerId, *buffData, duration, hitDir, *_buffIdMaker);
    _list.Add(maker);
    _owner->WakeCount();
}

void DealOnHit::Deal(UnitId* targetId, DealingType dealingType) {
    // A hit that is itself a reaction gets no answer; otherwise two units with reactions would
    // strike back at each other without end.
    if (!targetId || !_list.GetHead() || dealingType == DealingType::None || dealingType == DealingType::DealOnHit)
        return;
    Unit* attacker = ModelHandler::instance()->GetUnit(targetId);
    for (DealMaker* maker : _list) maker->Deal(_owner, attacker, dealingType);
}

void DealOnHit::CountTimer(float elapsedTime) {
    // prev is the last maker that stays, or null at the head, so an expired one can be unlinked
    // without a second walk. It doesn't move after a removal, because its next item is already a
    // new one.
    DealMaker* prev = nullptr;
    while (DealMaker* maker = _list.GetNext(prev)) {
        maker->CountTimer(elapsedTime);
        if (maker->IsAlive()) {
            prev = maker;
            continue;
        }
        maker->Clear(_owner);
        _dealMakerPool->Add(_list.PopNext(prev));
    }
}

// The makers are cleared while the owner is still known, since they need it to stop effects and
// sounds. The unit then forgets this object before it returns to its pool, which has to be the
// last step. A second call finds no owner and does nothing.
void DealOnHit::Destroy() {
    if (!_owner) return;
    for (DealMaker* maker : _list) maker->Clear(_owner);
    _dealMakerPool->Add(_list.PopAll());
    _buffIdMaker = nullptr;
    std::exchange(_owner, nullptr)->SetDealOnHit(nullptr);
    ReturnToPool();
}

}  // namespace Ostrevan::Ingame::Model
