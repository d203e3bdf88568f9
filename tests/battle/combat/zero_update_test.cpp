/*
 * Checks the action of a unit that stands in place: having a target does not turn it, a
 * LookAtTarget event does, and a unit being thrown cannot start it.
 */
#include "battle/combat/combat_fixture.h"
#include "battle/model/control/action_ctrl.h"

namespace Ostrevan::Ingame::Model {

namespace {

using StandingStill = CombatTest;

TEST_F(StandingStill, TurnsOnlyWhenAskedAndGivesWayToAThrow) {
    Unit& unit = Ally({0, 0, 0});
    Unit& enemy = Enemy({3, 0, 0});
    IActionCtrl& actions = *unit.GetActionCtrl();
    unit.SetTarget(&enemy, true);
    model->StartZeroUpdate(&unit);
    // The steps run without the AI, so a turn could only come from the action itself.
    RunStepsWithoutAi(2);
    EXPECT_EQ(unit.GetPhy()->GetRootForwardXZNorm(), kForward);
    actions.RecvAnimEvent(Setting::AnimEventType::LookAtTarget, 0, 0);
    RunStepsWithoutAi(1);
    EXPECT_EQ(unit.GetPhy()->GetRootForwardXZNorm(), kRight);

    Hit(enemy, unit, Throw(Setting::ImpactType::Knockback));
    // Asked for during the knockback, the action must not start.
    model->StartZeroUpdate(&unit);
    EXPECT_FALSE(actions.IsOn(ActionType::ZeroUpdate));
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
