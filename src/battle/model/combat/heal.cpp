/*
 * Scales a healing amount, applies it through Damage::SetHp and shows the change, leaving out
 * units that take no damage or die by a count of hits.
 */
#include "battle/model/combat/heal.h"

#include "battle/model/combat/damage.h"
#include "battle/model/units/unit.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void Heal::Apply(Unit* unit, float hpChange, int fromTeamId, bool isCri, bool isDot) {
    if (!unit || unit->IsFlagOn(Damage::NoDamageMask)) return;
    const Stat& stat = *unit->GetStat();
    if (stat.HasDeadHitCount()) return;

    // A HealUp of 0.2 turns 100 into 120.
    const float change = hpChange * (1 + stat.GetCurrent(StatType::HealUp));
    // Read before SetHp, because `stat` is a reference and gives the new health afterwards.
    const float prevHp = stat.GetHp();
    Damage::SetHp(*unit, prevHp + change, fromTeamId);
    unit->GetView()->ShowHpChange(prevHp, change, stat.GetHp(), stat.GetHpRatio(), isCri, isDot, false, true);
}

}  // namespace Ostrevan::Ingame::Model
