// The damage and healing formulas.

#include "battle/model/combat/deal.h"
#include "battle/model/combat/impact_rules.h"
#include "battle/model/common/model_handler.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactParam;

namespace {

// Direct physical and magic hits, and the heals they become when their value is negative, vary by
// up to five percent either way. True damage and ticks over time don't pass through this roll.
constexpr float kMinSpread = 0.95f;
constexpr float kMaxSpread = 1.05f;

bool IsOverTime(const ImpactParam& impact) {
    return ImpactRules::IsOverTime(impact.duration, impact.GetTick());
}

// The dealer's attack times `value`, with the critical draw first and the spread second.
float RollPower(const Dealer& dealer, float value, float criChance, bool& isCri) {
    isCri = Random::Value() < criChance;
    // criDmg is the bonus on top of the normal hit. With atk 100, value 1.5 and criDmg 0.5, a
    // critical gives 1.5 * 150 = 225 before the spread, so it lands between 213.75 and 236.25.
    const float criFactor = isCri ? dealer.criDmg + 1 : 1;
    return Random::Range(kMinSpread, kMaxSpread) * (criFactor * (dealer.atk * value));
}

// What equipment and talents make of the damage between these two kinds of unit.
float ScaleByKinds(float damage, const Unit& unit, const Unit& dealerUnit) {
    // The recv ratios belong to the unit that is hit and the hit ratio to the dealer. Boss and
    // roamer exclude each other, with boss first, while the trap factors multiply on top. A ratio
    // of 0 changes nothing and -0.2 turns 100 into 80.
    const Setting::UnitData& data = *unit.GetUnitData();
    if (dealerUnit.IsBoss()) {
        damage *= 1 + data.recvBossDmgRatioChange;
    } else if (dealerUnit.IsRoamer()) {
        damage *= 1 + data.recvRoamerDmgRatioChange;
    }
    if (dealerUnit.IsTrap()) damage *= 1 + data.recvTrapDmgRatioChange;
    if (unit.IsTrap()) damage *= 1 + dealerUnit.GetUnitData()->hitTrapDmgRatioChange;
    return damage;
}

}  // namespace

// Uses attack times value alone, without critical, spread, damaged power or DamageReduction. The
// result tells ApplyImpactData whether the impact took hold.
bool Deal::TrueDamage(Unit& unit, Unit* dealerUnit, const ImpactParam& impactParam, int64_t buffId,
                      bool onlyPersistingImpacts) {
    // Over time the value is the damage of a tick itself, not a factor on the attack.
    if (IsOverTime(impactParam)) return AddBuff(unit, impactParam, buffId, -impactParam.value);
    // Impacts over time have already left above, so a pass for persisting impacts stops before the
    // one-time blow.
    if (onlyPersistingImpacts) return false;

    const float damage = _dealer.atk * impactParam.value;
    const float lost = ModelHandler::instance()->ApplyDamage(&unit, -damage, false, false, _dealer.id->teamId, true);
    // A negative value is no blow, so the unit doesn't flinch.
    if (impactParam.value >= 0) ShowHit(unit);
    FxSound(unit, impactParam);
    AbsorbHp(dealerUnit, lost);
    return true;
}

bool Deal::PhyMagDamage(Unit& unit, Unit* dealerUnit, const ImpactParam& impactParam, int64_t buffId,
                        bool onlyPersistingImpacts) {
    const float value = impactParam.value;
    const bool heals = value < 0;
    const float damagedPower = heals ? 1 : unit.GetUnitData()->GetDamagedPower(_dealer.damageType);
    // The tick is fixed here, without critical, spread or DamageReduction: atk 100, value 0.2 and
    // damaged power 0.5 store -10. A negative value turns the sign and stores a healing tick.
    if (IsOverTime(impactParam)) return AddBuff(unit, impactParam, buffId, -(_dealer.atk * value * damagedPower));
    if (onlyPersistingImpacts) return false;

    IModelHandler& model = *ModelHandler::instance();
    const Stat& stat = *unit.GetStat();
    bool isCri = false;
    if (heals) {
        // The value is negative here and so is the roll, which the minus turns into a positive
        // amount. CriResist is not taken off the chance, as it is for damage.
        const float amount = -RollPower(_dealer, value, _dealer.cri, isCri);
        model.ApplyHeal(&unit, amount, _dealer.id->teamId, isCri, false);
        FxSound(unit, impactParam);
        return true;
    }

    float damage = RollPower(_dealer, value, _dealer.cri - stat.GetCurrent(StatType::CriResist), isCri) * damagedPower;
    if (dealerUnit) damage = ScaleByKinds(damage, unit, *dealerUnit);
    damage *= stat.GetCurrent(StatType::DamageReduction);
    // Added after every factor, so neither the critical nor DamageReduction changes it: a ratio of
    // 0.01 with 5000 hit points adds 50.
    if (dealerUnit) damage += dealerUnit->GetUnitData()->extraHitDmgRatioByHp * dealerUnit->GetStat()->GetHp();

    const float lost = model.ApplyDamage(&unit, -damage, isCri, false, _dealer.id->teamId, false);
    ShowHit(unit);
    FxSound(unit, impactParam);
    AbsorbHp(dealerUnit, lost);
    return true;
}

bool Deal::Heal(Unit& unit, const ImpactParam& impactParam, int64_t buffId, bool onlyPersistingImpacts) {
    // For a multiplying buff the value is a share of the unit's own maximum: 0.1 of 2000 heals
    // 200. The dealer's attack plays no part.
    const float amount = impactParam.IsMulBuff() ? impactParam.value * unit.GetStat()->GetMaxHp() : impactParam.value;
    if (IsOverTime(impactParam)) return AddBuff(unit, impactParam, buffId, amount);
    if (onlyPersistingImpacts) return false;

    ModelHandler::instance()->ApplyHeal(&unit, amount, unit.GetTeamId(), false, false);
    FxSound(unit, impactParam);
    return true;
}

// Only the blows that a leader gives or takes make the victim flinch.
void Deal::ShowHit(Unit& unit) const {
    if (_dealer.leader || unit.IsLeader()) unit.GetView()->Hit();
}

void Deal::AbsorbHp(Unit* dealerUnit, float lost) const {
    // The loss comes back as a negative number, so a hit that took nothing gives nothing back.
    if (!dealerUnit || lost >= 0 || !_dealer.canAbsorbHp || dealerUnit->IsFlagOn(UnitFlag::State_Die)) return;
    float ratio = 0;
    if (!dealerUnit->GetStat()->TryGetAbsorbHp(ratio) || ratio == 0) return;
    // The minus makes the heal positive: a loss of -200 at a ratio of 0.1 gives the dealer 20.
    ModelHandler::instance()->ApplyHeal(dealerUnit, -(lost * ratio), dealerUnit->GetTeamId(), false, false);
}

}  // namespace Ostrevan::Ingame::Model
