/*
 * Stateless helpers that classify impacts, give SP to leaders and play a buff's effect and sound
 * on the unit it reaches.
 */
#include "battle/model/combat/impact_rules.h"

#include <cmath>

#include "battle/model/units/sp.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/buff_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactType;

// Types not listed count as no stat, so a new stat type has to be added here by hand.
bool ImpactRules::IsStat(ImpactType type) {
    switch (type) {
        case ImpactType::Hp:
        case ImpactType::Atk:
        case ImpactType::Def:
        case ImpactType::Res:
        case ImpactType::Cri:
        case ImpactType::CriDmg:
        case ImpactType::ImmuneChance:
        case ImpactType::MoveSpeed:
        case ImpactType::Pressure:
        case ImpactType::Shield:
        case ImpactType::DamageReduction:
        case ImpactType::AttackSpeed:
        case ImpactType::AbsorbHp:
        case ImpactType::ShieldCount:
        case ImpactType::CriResist:
        case ImpactType::HealUp: return true;
        default: return false;
    }
}

// Times below 0.0001 count as zero. A duration of 5 with a tick of 0 therefore acts at once.
bool ImpactRules::IsOverTime(float duration, float tick) {
    constexpr float kMinTime = 1e-4f;
    return duration >= kMinTime && tick >= kMinTime;
}

// A plain 2.6 gives 3 SP and -2.6 takes 3, while a ratio of 0.5 with a maximum of 10 gives 5. True
// means that the unit can hold SP, even if the gain came to 0.
bool ImpactRules::RecoverSp(Unit& unit, float value, bool isRatio) {
    Sp* sp = unit.GetSp();
    if (!unit.IsLeader() || !sp) return false;

    // A drain (a negative value) rounds to the nearest whole SP as a gain does.
    const int gain = ToInt(isRatio ? value * static_cast<float>(sp->GetMaxSp()) : std::round(value));
    sp->AddSp(static_cast<float>(gain));
    unit.GetView()->ShowSpChange(gain);
    return true;
}

void ImpactRules::PlayFxSound(Unit& unit, const Setting::IBuffData& buffData, const Vec3& hitDir,
                              const UnitId& makerId) {
    // Compares addresses and not contents, so the maker's own id object has to be passed: a copy
    // would make a unit's effect on itself look like someone else's.
    const bool ignoreCustomAnchor = &makerId != unit.GetId();
    unit.GetView()->StartFx(makerId.ingameId, buffData.GetFxParams(), hitDir, ignoreCustomAnchor, true);

    const Setting::SoundParam* sound = buffData.GetSoundParam();
    View::IViewHandler* view = View::ViewHandler::instance();
    // The effect above starts whatever world the unit is in, but the sound is limited to the
    // viewer's world.
    if (sound && view && view->IsInMyWorld(unit.GetWorldMask())) unit.GetView()->StartSound(makerId.ingameId, sound);
}

}  // namespace Ostrevan::Ingame::Model
