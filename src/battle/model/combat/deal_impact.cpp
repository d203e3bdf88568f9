// What a deal's impacts do to a unit that it has reached.

#include "battle/model/combat/deal.h"
#include "battle/model/combat/impact_rules.h"
#include "battle/model/common/model_handler.h"
#include "battle/model/units/atk_success_sp_up_checker.h"
#include "battle/model/units/i_buff_up_down.h"
#include "battle/model/units/i_deal_on_hit.h"
#include "battle/model/units/i_field_mob_spawner.h"
#include "battle/model/units/i_monster_group.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"
#include "engine/base/log.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactParam;
using Setting::ImpactType;

namespace {

using Role = Deal::DealedUnitType;

bool IsDamage(ImpactType type) {
    return type == ImpactType::TrueDamage || type == ImpactType::PhysicalDamage || type == ImpactType::MagicDamage;
}

// A shield blocks harm for these roles only, and they get no use of the leader-or-boss shortcut in
// Fits.
bool IsEnemyRole(Role role) {
    return role == Role::Target || role == Role::Enemy || role == Role::EnemyMapObject;
}

bool Fits(const ImpactParam& impact, const Unit& unit, Role role) {
    // Widens the reach on the dealer's own side: a teammate that is a leader or boss is taken even
    // when toTeammates is off. Enemy roles must still pass their own flag below.
    if (!IsEnemyRole(role) && impact.toTeammateLeaderOrBoss && unit.IsLeaderOrBoss()) return true;
    switch (role) {
        case Role::Target:
        case Role::TargetTeammate: return impact.toTarget;
        case Role::Enemy: return impact.toEnemies;
        case Role::Caster: return impact.toMe;
        case Role::Teammate: return impact.toTeammates;
        case Role::EnemyMapObject: return impact.toEnemyMapObjects;
        case Role::TeamMapObject: return impact.toTeamMapObjects;
        // A caster that is its own target has a single role, so an impact with both flags set
        // still lands once for it.
        case Role::CasterAndTarget: return impact.toTarget || impact.toMe;
    }
    return false;
}

// For damage and stats the sign decides, for the listed controls the type alone. Physical damage
// of -0.5 heals and is harmless, a stat change of -0.2 is harmful, and a DamageReduction change of
// 0.2 is harmful too.
bool IsHarmful(const ImpactParam& impact) {
    // DamageReduction is a factor on the damage taken, so more of it hurts.
    if (IsDamage(impact.type) || impact.type == ImpactType::DamageReduction) return impact.value > 0;
    if (ImpactRules::IsStat(impact.type)) return impact.value < 0;
    switch (impact.type) {
        case ImpactType::Stun:
        case ImpactType::Airborne:
        case ImpactType::Knockback:
        case ImpactType::Shock:
        case ImpactType::FireElemental:
        case ImpactType::ColdElemental:
        case ImpactType::LightningElemental:
        case ImpactType::Panic:
        case ImpactType::NoMove: return true;
        default: return false;
    }
}

// Traps spare their own side until it has been lured onto them, and a boss is safe until its fight has begun.
bool IsProtected(const Unit& unit, const Unit* dealerUnit) {
    if (dealerUnit && dealerUnit->IsFlagOn(UnitFlag::Inborn_MapObject | UnitFlag::Inborn_Obstacle) &&
        dealerUnit->GetAllianceId() == unit.GetAllianceId() && !unit.CanBeHitByAllianceTraps()) {
        return true;
    }
    if (!unit.IsBoss()) return false;
    Unit* leader = ModelHandler::instance()->GetLeader(unit.GetWorldMask());
    // The fight counts as begun only while a living leader in the boss's world has to be kept in
    // the boss room, so the boss is protected again as soon as that leader dies.
    return !leader || leader->IsFlagOn(UnitFlag::State_Die) || !leader->GetPhy()->DoesNeedKeepInBossRoom();
}

// Airborne, Knockback and LightningElemental take hold without this draw, and so do stat changes
// that help the unit.
bool WinsChance(const ImpactParam& impact) {
    return Random::Value() <= impact.GetChance();
}

}  // namespace

// Types that work through their value do nothing at zero, so they are dropped before they can
// count as applied or harmful. Others, such as Stun, may carry a value of zero.
// DealMngr::ApplyBuff uses the same test.
bool Deal::HasImpactValue(ImpactType type, float value) {
    const bool needsValue = IsDamage(type) || ImpactRules::IsStat(type) || type == ImpactType::Heal ||
                            type == ImpactType::AtkSuccessSpUp || type == ImpactType::RecoverSp;
    return !needsValue || std::abs(value) > FloatToler;
}

// Passes each impact that fits the unit's role to ApplyImpactParam and gathers two results:
// whether one took hold and whether one was harmful. The reaction and the zone follow after the
// loop, so a hit with three harmful impacts provokes the unit once, not three times.
void Deal::ApplyImpactData(Unit& unit, DealedUnitType unitType, Unit* dealerUnit, bool onlyPersistingImpacts) {
    const bool isProtected = IsProtected(unit, dealerUnit);
    const bool isShielded = IsEnemyRole(unitType) && !_canHitInShield && unit.GetPhy()->IsInShield();

    bool anyApplied = false;
    bool anyHarm = false;
    int64_t nextBuffId = _buffIdMin;
    for (const ImpactParam& impact : _impactData->impacts) {
        // The id is taken before the role check, so an impact has the same id for every unit this
        // deal reaches: with _buffIdMin 100 the third impact gets 102 even if the first two were
        // skipped. ApplyBuffSum counts the same way, and the two must stay in step. One id must
        // have been set aside for each impact.
        const int64_t buffId = nextBuffId++;
        if (!Fits(impact, unit, unitType)) continue;
        bool harm = false;
        // Protection and shield stop only harmful impacts. A helpful impact in the same list still
        // gets through.
        anyApplied |= ApplyImpactParam(unit, dealerUnit, impact, buffId, !isProtected && !isShielded,
                                       onlyPersistingImpacts, harm);
        anyHarm |= harm;
    }

    // A unit behind a shield is unhurt, but it has noticed.
    if (anyHarm && !isProtected && dealerUnit) ReactToHarm(unit, *dealerUnit);
    if (anyApplied && !_makeZoneAtHitPos) MakeZone(dealerUnit, &unit);
}

// The unit's reactions answer first, whoever dealt the harm. Entering combat and alerting the
// group are kept for dealers of another alliance and for units without noHitAd.
void Deal::ReactToHarm(Unit& unit, Unit& dealerUnit) {
    if (IDealOnHit* dealOnHit = unit.GetDealOnHit()) dealOnHit->Deal(dealerUnit.GetId(), _dealingType);
    if (unit.GetUnitData()->noHitAd || unit.GetAllianceId() == _dealer.id->allianceId) return;

    unit.Combat(true, &dealerUnit);
    if (IMonsterGroup* group = unit.GetMonsterGroup()) group->GroupAd(true);
    // Combat and the group alert repeat with each harmful hit, but only the first one gets past
    // this line, so later hits don't trigger the spawner again.
    if (unit.IsAfterFirstHit()) return;
    unit.SetAfterFirstHit();
    if (IFieldMobSpawner* spawner = unit.GetFieldMobSpawner()) {
        ModelHandler::instance()->TriggerHitToSpawn(unit.GetWorldMask(), spawner->GetData());
    }
}

// The order of the checks decides what the unit notices. An impact refused for an air unit, a
// missing value or a dead leader leaves harm false and provokes nothing, while one refused by
// canHarm or the alliance rule still reports harm. A true result means that the impact was carried
// out as far as its handler, so a Stun that is resisted or loses its draw returns true as well.
bool Deal::ApplyImpactParam(Unit& unit, Unit* dealerUnit, const ImpactParam& impactParam, int64_t buffId, bool canHarm,
                            bool onlyPersistingImpacts, bool& harm) {
    const ImpactType type = impactParam.type;
    harm = false;
    if (!impactParam.canToAirUnit && unit.IsFlagOn(UnitFlag::Mask_AirMover)) return false;
    if (!HasImpactValue(type, impactParam.value)) return false;
    // Damage stops for all units of a world whose leader is dead or absent. Healing, controls and
    // stats are not held back by this.
    if (IsDamage(type) && !IsLeaderAlive(unit)) return false;

    harm = IsHarmful(impactParam);
    if (harm && !canHarm) return false;
    // Covers damage only: controls and stat debuffs still reach the dealer's own alliance.
    if (harm && IsDamage(type) && _noDamageToAlliance && unit.GetAllianceId() == _dealer.id->allianceId) return false;
    // These act in one moment, so a pass for persisting impacts must not repeat them. Damage and
    // healing can be either kind and make that choice in their own methods, after the check for
    // ticks.
    const bool happensOnce =
        type == ImpactType::Airborne || type == ImpactType::Knockback || type == ImpactType::RecoverSp;
    if (happensOnce && onlyPersistingImpacts) return false;

    switch (type) {
        case ImpactType::TrueDamage: return TrueDamage(unit, dealerUnit, impactParam, buffId, onlyPersistingImpacts);
        case ImpactType::PhysicalDamage:
        case ImpactType::MagicDamage: return PhyMagDamage(unit, dealerUnit, impactParam, buffId, onlyPersistingImpacts);
        case ImpactType::Heal: return Heal(unit, impactParam, buffId, onlyPersistingImpacts);
        case ImpactType::Stun: Stun(unit, impactParam); break;
        case ImpactType::Panic: Panic(unit, impactParam); break;
        case ImpactType::NoMove: NoMove(unit, impactParam); break;
        case ImpactType::Shock: Shock(unit, impactParam); break;
        case ImpactType::Airborne: Airborne(unit, impactParam); break;
        case ImpactType::Knockback: Knockback(unit, impactParam); break;
        case ImpactType::FireElemental: FireElemental(unit, impactParam); break;
        case ImpactType::ColdElemental: ColdElemental(unit, impactParam); break;
        case ImpactType::LightningElemental: LightningElemental(unit, impactParam); break;
        case ImpactType::AtkSuccessSpUp: AtkSuccessSpUp(unit, dealerUnit, impactParam); break;
        case ImpactType::RecoverSp: RecoverSp(unit, impactParam); break;
        case ImpactType::Immortal:
        case ImpactType::ImmuneCC: ImpactOnOffStat(unit, impactParam); break;
        case ImpactType::DealOnHit: DealOnHit(unit, impactParam); break;
        case ImpactType::Levitation: Levitation(unit, impactParam); break;
        case ImpactType::FxSound: FxSound(unit, impactParam); break;
        default:
            if (!ImpactRules::IsStat(type)) {
                Log::Error("Unknown impact type: {}", static_cast<int>(type));
                return false;
            }
            // Passing harm as the debuff flag makes only harmful stat changes subject to chance
            // and immunity.
            ImpactStat(unit, impactParam, buffId, harm);
    }
    return true;
}

// Records for the team as a whole the impacts that last. Damage and healing qualify only with
// ticks, any other type only as a stat, and an impact needs both buffSum and an id other than 0.
void Deal::ApplyBuffSum(Team* team) {
    if (!team || !team->GetBuffUpDownSum()) return;

    int64_t nextBuffId = _buffIdMin;
    for (const ImpactParam& impact : _impactData->impacts) {
        // Counted before the filter, so the entry gets the same id as the buff that
        // ApplyImpactData puts on single units.
        const int64_t buffId = nextBuffId++;
        if (!impact.buffSum || impact.id == 0 || !HasImpactValue(impact.type, impact.value)) continue;
        const bool changesHp = IsDamage(impact.type) || impact.type == ImpactType::Heal;
        const bool lasts =
            changesHp ? ImpactRules::IsOverTime(impact.duration, impact.GetTick()) : ImpactRules::IsStat(impact.type);
        if (lasts) team->GetBuffUpDownSum()->Add(buffId, GetImpactDuration(impact), &impact, _dealer.id);
    }
}

// When impacts hold only inside the area, a constant replaces the authored duration. Buffs and
// timed controls must take their length from here. The over-time tests still read the authored
// duration.
float Deal::GetImpactDuration(const ImpactParam& impactParam) const {
    return _keepImpactsOnlyInArea ? KeepImpactsOnlyInArea_ImpactDuration : impactParam.duration;
}

bool Deal::IsLeaderAlive(const Unit& unit) {
    const Unit* leader = ModelHandler::instance()->GetLeader(unit.GetWorldMask());
    return leader && !leader->IsFlagOn(UnitFlag::State_Die);
}

// A boss can be controlled only by a primary dealer. The mask names what a control can't work on:
// Inborn_NoMove for stuns, panic and pushes, Inborn_Obstacle for shocks.
bool Deal::CanControl(const Unit& unit, uint64_t excludedMask) const {
    return !unit.IsFlagOn(excludedMask) && (_dealer.primary || !unit.IsBoss());
}

// Each call draws anew, so an impact should ask once; a second call would give the unit another
// chance to resist. An ImmuneChance of 0.25 refuses about one impact in four.
bool Deal::CheckImmuneChance(Unit& unit, bool ifYesShow) {
    const bool immune = Random::Value() < unit.GetStat()->GetCurrent(StatType::ImmuneChance);
    if (immune && ifYesShow) unit.GetView()->ShowImmune();
    return immune;
}

// cannotResist skips both tests. The immunity flags come before the draw, so a unit that they
// cover resists without showing the immune effect.
bool Deal::Resists(Unit& unit, const ImpactParam& impactParam) {
    if (impactParam.cannotResist) return false;
    return unit.IsFlagOn(UnitFlag::State_ImmuneCC | UnitFlag::Inborn_ImmuneCC) || CheckImmuneChance(unit, true);
}

void Deal::Stun(Unit& unit, const ImpactParam& impactParam) {
    // The chance is drawn before resistance, so the immune effect appears only for a stun that
    // would otherwise have landed. Panic, NoMove and Shock keep the same order.
    if (!CanControl(unit, UnitFlag::Inborn_NoMove) || !WinsChance(impactParam) || Resists(unit, impactParam)) return;
    ModelHandler::instance()->StartStun(&unit, &impactParam, GetImpactDuration(impactParam), _hitDir, _dealer.id);
}

void Deal::Panic(Unit& unit, const ImpactParam& impactParam) {
    if (!CanControl(unit, UnitFlag::Inborn_NoMove) || !WinsChance(impactParam) || Resists(unit, impactParam)) return;
    ModelHandler::instance()->StartPanic(&unit, &impactParam, GetImpactDuration(impactParam), _hitDir, _dealer.id);
}

void Deal::NoMove(Unit& unit, const ImpactParam& impactParam) {
    if (!CanControl(unit, UnitFlag::Inborn_NoMove) || !WinsChance(impactParam) || Resists(unit, impactParam)) return;
    ModelHandler::instance()->StartNoMove(&unit, &impactParam, GetImpactDuration(impactParam), _hitDir, _dealer.id);
}

void Deal::Shock(Unit& unit, const ImpactParam& impactParam) {
    // The mask is Inborn_Obstacle here, so being unable to move doesn't by itself keep a unit from
    // being shocked.
    if (!CanControl(unit, UnitFlag::Inborn_Obstacle) || !WinsChance(impactParam) || Resists(unit, impactParam)) return;
    ModelHandler::instance()->StartShock(&unit, &impactParam, GetImpactDuration(impactParam), _hitDir, _dealer.id);
}

// Lightning shocks even a unit that is immune to crowd control.
void Deal::LightningElemental(Unit& unit, const ImpactParam& impactParam) {
    if (!CanControl(unit, UnitFlag::Inborn_Obstacle)) return;
    // Only the ImmuneChance draw can refuse it, and cannotResist skips even that. Calling Resists
    // here would bring the immunity flags back in.
    if (!impactParam.cannotResist && CheckImmuneChance(unit, true)) return;
    ModelHandler::instance()->StartShock(&unit, &impactParam, GetImpactDuration(impactParam), _hitDir, _dealer.id);
}

void Deal::Airborne(Unit& unit, const ImpactParam& impactParam) {
    if (!CanControl(unit, UnitFlag::Inborn_NoMove) || Resists(unit, impactParam)) return;
    // With a forced direction the push gets _hitDir and _trapRange. Otherwise it gets the pivot
    // and the dealer's id as well, and no range.
    if (_forceToHitDir) {
        ModelHandler::instance()->StartAirborne(&unit, &impactParam, _hitDir, _trapRange);
    } else {
        ModelHandler::instance()->StartAirborne(&unit, &impactParam, _pivotPos, _hitDir, _dealer.id);
    }
}

// Follows the same rules as Airborne: no chance is drawn, and no duration from GetImpactDuration
// is passed, so an area that keeps its impacts doesn't lengthen the push.
void Deal::Knockback(Unit& unit, const ImpactParam& impactParam) {
    if (!CanControl(unit, UnitFlag::Inborn_NoMove) || Resists(unit, impactParam)) return;
    if (_forceToHitDir) {
        ModelHandler::instance()->StartKnockback(&unit, &impactParam, _hitDir, _trapRange);
    } else {
        ModelHandler::instance()->StartKnockback(&unit, &impactParam, _pivotPos, _hitDir, _dealer.id);
    }
}

void Deal::ImpactStat(Unit& unit, const ImpactParam& impactParam, int64_t buffId, bool debuff) {
    if (!unit.GetBuffUpDown() || unit.IsTrap()) return;
    // A helpful change skips both the chance and the immunity draw, so a buff with a chance of 0.3
    // still lands each time. The immunity flags against crowd control don't stop a stat debuff.
    if (debuff && !WinsChance(impactParam)) return;
    if (debuff && !impactParam.cannotResist && CheckImmuneChance(unit, true)) return;
    AddBuff(unit, impactParam, buffId, impactParam.value);
}

// Shared by stat changes and by damage and healing over time. The value must arrive final and
// signed, with a negative tick costing hit points. A trap or a unit without a buff list gives
// false, which the damage and healing methods pass on as not applied.
bool Deal::AddBuff(Unit& unit, const ImpactParam& impactParam, int64_t buffId, float buffVal) {
    IBuffUpDownUnit* buffs = unit.GetBuffUpDown();
    if (!buffs || unit.IsTrap()) return false;
    buffs->Add(buffId, buffVal, GetImpactDuration(impactParam), &impactParam, _hitDir, _dealer.id, true);
    return true;
}

void Deal::ImpactOnOffStat(Unit& unit, const ImpactParam& impactParam) {
    if (unit.IsTrap()) return;
    ModelHandler::instance()->StartBuffOnOff(&unit, &impactParam, GetImpactDuration(impactParam), _hitDir, _dealer.id);
}

void Deal::Levitation(Unit& unit, const ImpactParam& impactParam) {
    if (unit.IsTrap()) return;
    ModelHandler::instance()->StartLevitation(&unit, &impactParam, GetImpactDuration(impactParam), _hitDir, _dealer.id);
}

// Gives the unit a reaction through the same object that ReactToHarm later calls to answer a
// harmful hit.
void Deal::DealOnHit(Unit& unit, const ImpactParam& impactParam) {
    if (IDealOnHit* dealOnHit = unit.GetDealOnHit())
        dealOnHit->Add(_dealer.id, &impactParam, GetImpactDuration(impactParam), _hitDir);
}

// The gain goes to the dealer, while the effect and sound play on the unit that was hit. A dead
// dealer gains nothing.
void Deal::AtkSuccessSpUp(Unit& unit, Unit* dealerUnit, const ImpactParam& impactParam) {
    if (!dealerUnit || dealerUnit->IsFlagOn(UnitFlag::State_Die) || !dealerUnit->GetSp()) return;
    AtkSuccessSpUpChecker* checker = dealerUnit->GetAtkSucSpUpChecker();
    if (!checker || !checker->CanUp(_dealer.atkSucSpUpKey) || !WinsChance(impactParam)) return;

    // Marked only once the draw is won, so a lost draw doesn't use up the key.
    checker->MarkUp(_dealer.atkSucSpUpKey);
    ImpactRules::RecoverSp(*dealerUnit, impactParam.value, false);
    FxSound(unit, impactParam);
}

void Deal::RecoverSp(Unit& unit, const ImpactParam& impactParam) {
    // Effect and sound play only when RecoverSp reports success.
    if (ImpactRules::RecoverSp(unit, impactParam.value, impactParam.IsMulBuff())) FxSound(unit, impactParam);
}

void Deal::FxSound(Unit& unit, const ImpactParam& impactParam) {
    ImpactRules::PlayFxSound(unit, impactParam, _hitDir, *_dealer.id);
}

}  // namespace Ostrevan::Ingame::Model
