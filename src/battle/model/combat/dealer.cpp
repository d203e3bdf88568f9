/*
 * Copies a unit's identity, world mask and current attack stats into a Dealer. What is read from
 * it later is the state at the time of Init, whatever has happened to the unit's stats since. A
 * null unit clears the record instead of leaving old values in it.
 */
#include "battle/model/units/dealer.h"

#include "battle/model/units/atk_success_sp_up_checker.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"

namespace Ostrevan::Ingame::Model {

void Dealer::Init(Unit* unit, int maskWorld) {
    if (!unit) {
        Clear();
        return;
    }
    id = unit->GetId();
    worldMask = maskWorld;
    leader = unit->IsLeader();
    primary = unit->IsFlagOn(UnitFlag::Inborn_Primary);
    unitDataId = unit->GetUnitData()->id;
    damageType = unit->GetUnitData()->damageType;

    const Stat& stat = *unit->GetStat();
    atk = stat.GetCurrent(StatType::Atk);
    cri = stat.GetCurrent(StatType::Cri);
    criDmg = stat.GetCurrent(StatType::CriDmg);

    // A unit without a checker gets NullKey, so a key left from an earlier Init cannot remain.
    const AtkSuccessSpUpChecker* checker = unit->GetAtkSucSpUpChecker();
    atkSucSpUpKey = checker ? checker->GetKey() : AtkSuccessSpUpChecker::NullKey;
    canAbsorbHp = unit->GetSkillCtrl() && unit->GetSkillCtrl()->CanAbsorbHp();
}

// The whole object is overwritten, so a null area gives the default size.
void DealAreaSize::Init(const Setting::ImpactAreaParam* impactArea) {
    *this = impactArea ? DealAreaSize{impactArea->radiusOrLength, impactArea->angleOrWidth} : DealAreaSize{};
}

}  // namespace Ostrevan::Ingame::Model
