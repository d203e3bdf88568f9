/*
 * Keeps a unit at 1 health for a limited rage and then kills it. MakeBerserker ties a pooled
 * Berserker to the unit, Activate starts the countdown, and CountTimer ends it through
 * ModelHandler.
 */
#include "battle/model/buffs/berserker_mngr.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/marble_unit.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void Berserker::SetUnit(Unit& unit) {
    _owner = &unit;
    // The object comes from a pool, so a previous owner's rage must not carry over.
    _activated = false;
    unit.SetBerserker(this);
}

void Berserker::Activate() {
    if (!_owner) return Destroy();
    _owner->GetStat()->SetHp(1);
    if (IMarbleUnit* marbles = _owner->GetMarbleUnit()) marbles->Update();
    // A repeated call sets the health to 1 again but neither restarts the countdown nor replays
    // the effect.
    if (_activated) return;

    _activated = true;
    _restTime = _owner->GetUnitData()->berserkerTime;
    _owner->GetView()->StartBerserkerFxSound();
}

void Berserker::CountTimer(float elapsedTime) {
    if (!_owner) return Destroy();
    if (!_activated) return;
    _restTime -= elapsedTime;
    if (_restTime > 0 || _owner->GetDie()) return;
    // The rage is spent: he falls with no health left, as a unit beaten outright does.
    _owner->GetStat()->SetHp(0);
    if (IMarbleUnit* marbles = _owner->GetMarbleUnit()) marbles->Update();
    ModelHandler::instance()->StartDie(_owner, _owner->GetTeamId(), false, false, false, false);
}

// Clears the link on both sides before the object can be handed out again.
void Berserker::Destroy() {
    if (_owner) std::exchange(_owner, nullptr)->SetBerserker(nullptr);
    ReturnToPool();
}

void BerserkerMngr::MakeBerserker(Unit* unit) {
    if (unit) Berserker::Make(_pool)->SetUnit(*unit);
}

}  // namespace Ostrevan::Ingame::Model
