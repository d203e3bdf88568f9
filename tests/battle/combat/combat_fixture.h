#pragma once

#include <deque>
#include <functional>

#include "battle/battle_fixture.h"
#include "battle/model/units/dealer.h"
#include "battle/model/units/i_targeting.h"
#include "battle/setup/records/model_event_param.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactAreaShape;
using Setting::ImpactData;
using Setting::ImpactParam;
using Setting::UnitData;
using Setting::ZoneParam;

// A running battle in which nobody acts by itself. The field is open within 10 of the origin; the leader stands in one
// far corner, and the boss room lies in the opposite one. Every unit has 1000 HP, 100 attack and a radius of 0.5.
class CombatTest : public Testing::BattleTest {
protected:
    using Edit = std::function<void(UnitData&)>;

    static constexpr float kHp = 1000;
    static constexpr int kStepsPerSecond = 30;
    // Enough for a dying unit to be gone.
    static constexpr float kDeathSeconds = 1;

    void SetUp() override;
    virtual void EditLeader(UnitData&) {}

    Unit& Ally(const Vec3& pos, const Edit& edit = {}) { return Add(kPlayers, pos, edit, RoleType::None); }
    Unit& Enemy(const Vec3& pos, const Edit& edit = {}) { return Add(kMonsters, pos, edit, RoleType::None); }
    Unit& Add(int teamId, const Vec3& pos, const Edit& edit, RoleType role);
    Unit& Boss();
    void EnterBossRoom();
    // Across the whole field, one tile thick.
    void RaiseWallAtZ(float z);
    void Kill(Unit& unit) { model->StartDie(&unit, 0, false, false, false, false); }
    void Remove(Unit& unit) { model->StartDie(&unit, 0, false, true, false, false); }

    void Step(int count = 1) { RunSteps(count); }
    void StepSeconds(float seconds) { RunSteps(RoundToInt(seconds * kStepsPerSecond)); }

    // Impacts go to the target unless they are changed.
    static ImpactParam Impact(Setting::ImpactType type, float value, float duration = 0);
    static ImpactParam Throw(Setting::ImpactType type);
    static ImpactParam ToEnemies(ImpactParam impact);
    static ImpactParam Multiplying(ImpactParam impact);
    // Hits that last as long as the battle.
    ImpactData& Area(ImpactAreaShape shape, float radiusOrLength, float angleOrWidth, const ImpactParam& impact);
    ImpactData& Single(const ImpactParam& impact) { return Area(ImpactAreaShape::WholeArea, 0, 0, impact); }
    // These land at once.
    void Hit(Unit& dealer, Unit* target, const ImpactData& data);
    void Hit(Unit& dealer, Unit& target, const ImpactParam& impact) { Hit(dealer, &target, Single(impact)); }

    // Things to show, found again by their name.
    GoPool* MakePool(const std::string& name);
    GoPool* MakeAlertPool(const std::string& name);
    Setting::FxParam MakeFx(const std::string& name);
    std::vector<Node*> Shown(const std::string& name) const;
    int CountShown(const std::string& name) const { return static_cast<int>(Shown(name).size()); }

    static float Hp(const Unit& unit) { return unit.GetStat()->GetHp(); }
    static Vec3 Pos(const Unit& unit) { return unit.GetPhy()->GetRootPos(); }
    static bool IsDying(const Unit& unit) { return IsDead(&unit); }
    // The HP that a unit lacks. It is healed again.
    static float TakeLoss(Unit& unit);

    Unit* leader = nullptr;

private:
    std::deque<ImpactData> _hits;
};

}  // namespace Ostrevan::Ingame::Model
