/*
 * Leads a change of hit points through a chain of filters: unhurtable units drop out, units with a
 * dead-hit count merely count the blow, and immortality or shields trim the rest before it is
 * stored. SetHp stores the result and starts the death, so Apply learns from its answer whether to
 * start passive skills and what loss to report.
 */
#include "battle/model/combat/damage.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_buff_up_down.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/marble_unit.h"
#include "battle/model/units/unit.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactType;

namespace {

void Kill(Unit& unit, int fromTeamId) {
    ModelHandler::instance()->StartDie(&unit, fromTeamId, false, false, true, false);
}

void StopShieldFx(const Unit& unit, ImpactType type) {
    if (IBuffUpDownUnit* buffs = unit.GetBuffUpDown()) buffs->StopFx(type);
}

// Takes out of `hpChange` what the unit's shields stop. False when it has none.
bool AbsorbByShield(Unit& unit, float& hpChange) {
    Stat& stat = *unit.GetStat();
    if (const int count = stat.GetShieldCount(); count >= 1) {
        stat.SetShieldCount(count - 1);
        // The count was read before the subtraction, so 1 means that the last charge just went.
        if (count == 1) StopShieldFx(unit, ImpactType::ShieldCount);
        hpChange = 0;
        return true;
    }
    if (stat.GetShield() <= 0) return false;

    // A shield of 30 against -50 leaves -20: the shield drops to 0 and the unit takes -20. Against
    // -10 it leaves 20, and the unit takes 0.
    const float remaining = stat.GetShield() + hpChange;
    stat.SetShield(std::max(remaining, 0.0f));
    if (remaining <= 0) StopShieldFx(unit, ImpactType::Shield);
    hpChange = std::min(remaining, 0.0f);
    return true;
}

}  // namespace

float Damage::Apply(Unit* unit, float hpChange, bool isCri, bool isDot, int fromTeamId, bool ignoreShield) {
    if (!unit || unit->IsFlagOn(NoDamageMask)) return 0;

    Stat& stat = *unit->GetStat();
    if (stat.HasDeadHitCount()) {
        stat.IncDeadHitCount();
        if (stat.IsDeadHitCountOver()) Kill(*unit, fromTeamId);
        return 0;
    }

    // A blow that is stopped still shows its zero.
    bool showText = hpChange < 0;
    // Immortality replaces the shields here, so an immortal unit uses up none of them.
    if (unit->IsFlagOn(UnitFlag::State_Immortal)) {
        hpChange = std::max(hpChange, 0.0f);
    } else if (!ignoreShield) {
        showText |= AbsorbByShield(*unit, hpChange);
    }

    const float prevHp = stat.GetHp();
    const float nextHp = prevHp + hpChange;
    const bool killed = SetHp(*unit, nextHp, fromTeamId);
    if (!killed && hpChange < 0 && unit->GetSkillCtrl()) unit->GetSkillCtrl()->StartPassiveSkills(true);
    // The health shown is the health held: a rage that holds a beaten unit up keeps it a point, not the blow's 0.
    unit->GetView()->ShowHpChange(prevHp, hpChange, stat.GetHp(), stat.GetHpRatio(), isCri, isDot, killed, showText);
    // A killing blow counts for no more than the unit had: -50 against 30 points returns -30.
    return killed ? -prevHp : hpChange;
}

bool Damage::SetHp(Unit& unit, float hp, int fromTeamId) {
    unit.GetStat()->SetHp(std::max(hp, 0.0f));
    if (IMarbleUnit* marbles = unit.GetMarbleUnit()) marbles->Update();
    if (hp > 0) return false;
    Kill(unit, fromTeamId);
    return true;
}

}  // namespace Ostrevan::Ingame::Model
