/*
 * Plays whole battles through the driver to check that units use their skills and leave them
 * again, and that the leader's revival and aura work. In the Roster tests a hook runs after the
 * fight's steps, hands living units to a SkillWatch and keeps them alive for a while; the watch's
 * sets are judged once the fight is over. The Leader tests act on a running battle through its
 * model and let seconds pass before reading the units.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

#include "battle/model/model_handler_impl.h"
#include "battle/model/skills/skill.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/model/units/unit_list.h"
#include "battle/setup/records/unit_data.h"
#include "drive/bot/fight.h"
#include "drive/driver.h"

namespace Ostrevan::Testing {
namespace {

using namespace Ingame::Model;

// Notes which skills the units on the field have, and which of them they have begun and left again.
struct SkillWatch {
    static constexpr int kMostStepsInASkill = 4 * 30;

    // A skill counts as ended only when a later look at the same unit finds another skill or none,
    // so one cut short by death is not counted while the unit stays dead.
    void Look(Unit& unit) {
        for (const auto& skill : unit.GetUnitData()->skillData) {
            if (!skill.wyvelButtonSkill && !skill.passiveSkill && !skill.onlyByBerserker && !skill.countOn)
                known.insert(skill.dbSkillIdMin);
        }
        const Skill* skill = unit.GetSkillCtrl()->GetCurSkill();
        const int id = skill ? skill->GetSkillData()->dbSkillIdMin : 0;
        // A unit seen for the first time starts with the pair 0, 0, and id 0 means no skill. So 0
        // lands in ended too, which is why the test asks for a superset of known and not equality.
        auto& [lastId, steps] = running[&unit];
        if (lastId != id) ended.insert(lastId);
        // The first look at a skill gives 0 and each further one adds 1, so the 121st further look
        // in a row passes the limit of 120.
        steps = skill && id == lastId ? steps + 1 : 0;
        if (steps > kMostStepsInASkill) stuck.insert(id);
        lastId = id;
    }

    std::set<int> known;
    std::set<int> ended;
    std::set<int> stuck;
    std::map<const Unit*, std::pair<int, int>> running;
};

class Roster : public testing::TestWithParam<const char*> {};

TEST_P(Roster, EverySkillIsUsedAndEnds) {
    std::ostringstream output;
    Driving::Driver driver({.game = {.stage = GetParam()}}, output);
    SkillWatch watch;
    // For a while at the start, and again when the boss is met, nobody dies: slow skills need their turn.
    int sparedSteps = 25 * 30;
    bool hasMetBoss = false;
    const auto afterStep = [&](ModelHandlerImpl& model) {
        --sparedSteps;
        for (Team* team : LastToFirst(model.GetTeams())) {
            for (Unit* unit : LastToFirst(team->GetUnits())) {
                if (unit->IsFlagOn(UnitFlag::State_Die)) continue;
                watch.Look(*unit);
                Stat& stat = *unit->GetStat();
                // The exchange is reached only once the boss is hurt, and grants the 1050 steps a
                // single time; without it each later step would start them anew.
                if (unit->IsMyBoss() && stat.GetHp() < stat.GetMaxHp() && !std::exchange(hasMetBoss, true))
                    sparedSteps = 35 * 30;
                // Health is raised to 90% of the maximum but never lowered: 500 of 1000 becomes
                // 900, while 950 stays.
                if (sparedSteps > 0 || unit->IsMyLeader()) stat.SetHp(std::max(stat.GetHp(), stat.GetMaxHp() * 0.9f));
                // The smallest would fall to a single blow.
                unit->SetFlag(UnitFlag::State_Immortal, sparedSteps > 0 && stat.GetMaxHp() < 200);
            }
        }
    };
    EXPECT_EQ(Driving::Fight(driver, {.seconds = 150, .afterStep = afterStep}).win, true);
    EXPECT_THAT(watch.ended, testing::IsSupersetOf(watch.known));
    EXPECT_THAT(watch.stuck, testing::IsEmpty());
    // Guards against an empty known, which the superset check would pass.
    EXPECT_GE(watch.known.size(), 11u);
    driver.Finish();
}

TEST(Leader, RevivesWithMonstersStunnedAroundHim) {
    std::ostringstream output;
    Driving::Driver driver({.game = {.stage = "test:101"}}, output);
    Driving::Fight(driver, {.seconds = 4});
    ModelHandlerImpl& model = *Driving::FindBattle();
    model.KillLeader();
    driver.RunSeconds(3);
    model.ReviveLeader();
    driver.RunSeconds(1);

    const Unit* leader = model.GetMyTeam()->GetLeaderOrBoss();
    ASSERT_TRUE(leader && !leader->IsFlagOn(UnitFlag::State_Die));
    int stunned = 0;
    for (Team* team : LastToFirst(model.GetTeams())) {
        for (Unit* unit : LastToFirst(team->GetUnits()))
            stunned += unit->IsMonster() && unit->IsFlagOn(UnitFlag::State_Stun);
    }
    EXPECT_GT(stunned, 0);
}

TEST(Leader, GainsAnAuraFromFiveDifferentCards) {
    std::ostringstream output;
    Driving::Driver driver({.game = {.stage = "test:105"}}, output);
    ModelHandlerImpl& model = Driving::AwaitBattle(driver);
    driver.RunSeconds(1);
    Unit* leader = model.GetMyTeam()->GetLeaderOrBoss();
    const float plain = leader->GetStat()->GetCurrent(StatType::Atk);
    const float gains[] = {0, 0, 0, 0, 0.1f};
    for (int card = 1; card <= std::ssize(gains); ++card) {
        model.SummonCardUnits(leader, card);
        driver.RunSeconds(1);
        // Cards 1 to 4 must leave the ratio at 1, and the fifth brings it to 1.1.
        EXPECT_NEAR(leader->GetStat()->GetCurrent(StatType::Atk) / plain, 1 + gains[card - 1], 0.01f) << card;
    }
    driver.Finish();
}

INSTANTIATE_TEST_SUITE_P(ProvingGrounds, Roster,
                         testing::Values("test:101", "test:102", "test:103", "test:104", "test:116", "test:117",
                                         "test:118"));

}  // namespace
}  // namespace Ostrevan::Testing
