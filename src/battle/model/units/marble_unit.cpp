/*
 * Turns a unit's loss of HP into orbs dropped where it stands. Each kind of orb, SP and HP, keeps
 * a countdown of the HP share still to lose before its next drop, and both countdowns are fed by
 * the same change in ratio.
 */
#include "battle/model/units/marble_unit.h"

#include <utility>

#include "battle/model/common/model_handler.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"

namespace Ostrevan::Ingame::Model {

void MarbleUnit::SetUnit(Unit* unit) {
    _owner = unit;
    ReadSetting(/*forReset=*/true);
    // With neither kind set up the node goes straight back to its pool, and the unit is never
    // given it.
    if (!_canMarbleSpGen && !_canMarbleHpGen) return Destroy();
    _lastRatio = unit->GetStat()->GetHpRatio();
    unit->SetMarbleUnit(this);
}

void MarbleUnit::ReadSetting(bool forReset) {
    _canMarbleSpGen = _canMarbleHpGen = false;
    if (!_owner) return;
    const auto read = [forReset](int upAtTick, float tick, float& restRatio) {
        if (upAtTick <= 0 || tick <= FloatToler) return false;
        // A re-read keeps the progress made, but a shorter tick caps what is left.
        restRatio = forReset ? tick : std::min(restRatio, tick);
        return true;
    };
    const Setting::UnitData& data = *_owner->GetUnitData();
    _canMarbleSpGen = read(data.marbleSpUpAtTick, data.marbleSpGenTick, _marbleSpGenRestRatio);
    _canMarbleHpGen = read(data.marbleHpUpAtTick, data.marbleHpGenTick, _marbleHpGenRestRatio);
}

void MarbleUnit::Update() {
    if (!_owner) return;
    const float ratio = _owner->GetStat()->GetHpRatio();
    // The ratio is stored even after healing, so later loss counts from the healed level, while
    // healing never refills a countdown.
    const float change = ratio - std::exchange(_lastRatio, ratio);
    if (change >= 0) return;

    const auto drop = [&](float& restRatio, float tick, int hp, int sp) {
        // One blow can drop several times: with a tick of 0.25 and 0.25 left, a loss of 0.6 drops
        // at -0.35 and -0.1, then leaves 0.15. The loop ends only because `ReadSetting` refuses
        // ticks near zero.
        for (restRatio += change; restRatio <= 0; restRatio += tick) {
            ModelHandler::instance()->MakeMarbles(_owner->GetWorldMask(), hp, sp, 0, 0, _owner->GetPhy()->GetRootPos());
        }
    };
    const Setting::UnitData& data = *_owner->GetUnitData();
    if (_canMarbleSpGen) drop(_marbleSpGenRestRatio, data.marbleSpGenTick, 0, data.marbleSpUpAtTick);
    if (_canMarbleHpGen) drop(_marbleHpGenRestRatio, data.marbleHpGenTick, data.marbleHpUpAtTick, 0);
}

void MarbleUnit::Destroy() {
    if (_owner) std::exchange(_owner, nullptr)->SetMarbleUnit(nullptr);
    ReturnToPool();
}

void MarbleUnitMngr::MakeCtrl(Unit* unit) {
    if (unit) MarbleUnit::Make(_pool)->SetUnit(unit);
}

}  // namespace Ostrevan::Ingame::Model
