/*
 * Queues hits, applies them together, and can also put a buff on a unit without a hit. A
 * reservation checks its pointers, takes a Deal from the pool, links it into the list and fills
 * it; ApplyDeals later detaches the list, runs each Deal and returns them all to the pool. A Deal
 * is thus in the list, in the chain being applied or in the pool. ApplyBuff goes round the queue
 * and works at once, with the same value and over-time tests that a hit's impacts pass.
 */
#include "battle/model/combat/deal_mngr.h"

#include "battle/model/combat/impact_rules.h"
#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_buff_up_down.h"
#include "battle/model/units/i_deal_on_hit.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/buff_data.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactData;
using Setting::ImpactType;

namespace {

// The change of hit points a tick that a damage or healing buff makes.
float GetTickValue(const Unit& unit, const Setting::IBuffData& buffData, float buffVal) {
    const Stat& stat = *unit.GetStat();
    switch (buffData.GetBuffType()) {
        // Positive damage becomes a negative change: a value of 30 gives -30 a tick.
        case ImpactType::TrueDamage: return -buffVal;
        case ImpactType::Heal: return buffData.IsMulBuff() ? buffVal * stat.GetMaxHp() : buffVal;
        // Physical and magic ticks scale with the unit's own attack, since the unit is the maker
        // of its buff: attack 200 and value 0.1 give -20. Damaged power and DamageReduction are
        // not applied here.
        default: return -(stat.GetCurrent(StatType::Atk) * buffVal);
    }
}

}  // namespace

void DealMngr::ResvDeal(Unit* dealer, Unit* target, const ImpactData* impactData, int64_t buffIdMin,
                        const Vec3& hitPos) {
    // The check comes before Enqueue, so a dropped reservation leaves no unfilled Deal in the
    // list. The other reservations keep this order too.
    if (dealer && impactData) Enqueue().Set(*dealer, target, *impactData, buffIdMin, hitPos);
}

// DealMaker's reactions arrive this way, with the Dealer that was set up when the reaction was
// given.
void DealMngr::ResvDealByHit(Unit* dealer, const Dealer* dealerInfo, Unit* target, const ImpactData* impactData,
                             int64_t buffIdMin, const Vec3& hitPos) {
    if (dealer && dealerInfo && impactData)
        Enqueue().SetByHit(*dealer, *dealerInfo, target, *impactData, buffIdMin, hitPos);
}

void DealMngr::ResvDeal(Unit* dealer, Unit* target, HistoryRecorder* ignoreRecorder, const ImpactData* impactData,
                        int64_t buffIdMin, const Vec3& pivotPos, const Vec3& areaDir,
                        const DealAreaSize* changedAreaSize, int dealOption) {
    if (!dealer || !impactData) return;
    Enqueue().Set(*dealer, target, ignoreRecorder, *impactData, buffIdMin, pivotPos, areaDir, changedAreaSize,
                  dealOption);
}

// Asks for the Dealer record alone and not for a unit, as does the zone variant below.
void DealMngr::ResvDealByMissile(const Dealer* dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                                 const ImpactData* impactData, int64_t buffIdMin, const Vec3& pivotPos,
                                 const Vec3& areaDir, const DealAreaSize* changedAreaSize, int dealOption) {
    if (!dealer || !impactData) return;
    Enqueue().SetByMissile(*dealer, target, ignoreRecorder, *impactData, buffIdMin, pivotPos, areaDir, changedAreaSize,
                           dealOption);
}

void DealMngr::ResvDealByZone(const Dealer* dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                              const ImpactData* impactData, int64_t buffIdMin, const Vec3& pivotPos,
                              const Vec3& areaDir, const DealAreaSize* changedAreaSize, const Vec3& hitDir,
                              bool forceToHitDir, const PosRangeXZ* trapRange, int dealOption) {
    if (!dealer || !impactData) return;
    Enqueue().SetByZone(*dealer, target, ignoreRecorder, *impactData, buffIdMin, pivotPos, areaDir, changedAreaSize,
                        hitDir, forceToHitDir, trapRange, dealOption);
}

// The Deal is in the list before it is filled, so the caller must set it at once, before
// ApplyDeals can run.
Deal& DealMngr::Enqueue() {
    Deal* deal = _pool.MakeItem();
    _list.Add(deal);
    return *deal;
}

void DealMngr::ApplyDeals() {
    // Detaching the whole chain first keeps the loop off hits that Apply itself reserves, such as
    // reactions. Those go into the emptied list.
    Deal* chain = _list.PopAll();
    for (Deal* deal = chain; deal; deal = deal->nextNode) {
        deal->Apply();
        // The loop step and the return to the pool both follow nextNode after this, so Clear must
        // leave that link alone.
        deal->Clear();
    }
    _pool.Add(chain);
}

void DealMngr::ResetMngr() {
    // Waiting hits are dropped without being applied, but still cleared before they go back to the
    // pool.
    for (Deal* deal : _list) deal->Clear();
    _pool.Add(_list.PopAll());
}

void DealMngr::ApplyBuff(Unit* unit, int64_t buffId, float buffVal, float duration, const Setting::IBuffData* buffData,
                         bool withUI) {
    if (!unit || !buffData || unit->IsFlagOn(UnitFlag::State_Die)) return;
    const ImpactType type = buffData->GetBuffType();
    if (!Deal::HasImpactValue(type, buffVal)) return;

    UnitId* makerId = unit->GetId();
    // With no blow there is no direction to take, so the buff acts as if it had come from straight
    // ahead, pointing backwards from the unit.
    const Vec3 hitDir = -unit->GetPhy()->GetRootForwardXZNorm();
    const auto addBuff = [&](float value) {
        IBuffUpDownUnit* buffs = unit->GetBuffUpDown();
        if (buffs && !unit->IsTrap()) buffs->Add(buffId, value, duration, buffData, hitDir, makerId, withUI);
    };

    switch (type) {
        case ImpactType::TrueDamage:
        case ImpactType::PhysicalDamage:
        case ImpactType::MagicDamage:
        case ImpactType::Heal:
            // Without ticks a damage or healing buff does nothing here; it isn't turned into a
            // single blow.
            if (ImpactRules::IsOverTime(duration, buffData->GetTick()))
                addBuff(GetTickValue(*unit, *buffData, buffVal));
            break;
        case ImpactType::Immortal:
        case ImpactType::ImmuneCC:
            if (!unit->IsTrap()) ModelHandler::instance()->StartBuffOnOff(unit, buffData, duration, hitDir, makerId);
            break;
        case ImpactType::Levitation:
            if (!unit->IsTrap()) ModelHandler::instance()->StartLevitation(unit, buffData, duration, hitDir, makerId);
            break;
        case ImpactType::DealOnHit:
            if (IDealOnHit* dealOnHit = unit->GetDealOnHit()) dealOnHit->Add(makerId, buffData, duration, hitDir);
            break;
        case ImpactType::RecoverSp:
            // Falls through to the effect and sound only when something was recovered.
            if (!ImpactRules::RecoverSp(*unit, buffVal, buffData->IsMulBuff())) break;
            [[fallthrough]];
        case ImpactType::FxSound: ImpactRules::PlayFxSound(*unit, *buffData, hitDir, *makerId); break;
        default:
            // A type that is neither listed above nor a stat is ignored, without the error that
            // ApplyImpactParam logs.
            if (ImpactRules::IsStat(type)) addBuff(buffVal);
    }
}

}  // namespace Ostrevan::Ingame::Model
