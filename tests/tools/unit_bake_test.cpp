/*
 * Expands units written as one YAML value and checks the node tree that comes out, or the
 * problems. Expand leaves its result in node, which Body and EventsOf then read, so a test calls
 * it first and asserts that it gave no problems. Tests that need table rows load them before
 * expanding.
 */
#include <gmock/gmock.h>

#include <fstream>

#include <fmt/ranges.h>

#include "bake/units/bake_units.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_unit.h"
#include "engine/base/temp_folder.h"
#include "support/tables.h"

namespace Ostrevan::Testing {
namespace {

class UnitBake : public testing::Test {
protected:
    // Loaded tables outlive the fixture, so they are emptied here lest one test's rows reach the
    // next.
    ~UnitBake() override { ClearTables(); }

    // Gives the problems.
    std::string Expand(std::string_view unit) {
        std::ofstream(folder.path() / "unit.yaml") << "unit: " << unit;
        Baking::Bake bake(folder.path(), folder.path() / "out");
        bake.Attempt([&] {
            // Loading happens inside Attempt too, so that a mistake in the YAML itself can end up
            // among the problems like one found while expanding.
            node = bake.LoadYaml("unit.yaml");
            Baking::ExpandUnit(bake, node, nullptr);
        });
        return fmt::to_string(fmt::join(bake.Problems(), "\n"));
    }

    // The reference points into node and holds only until the next Expand assigns it.
    const Json& Body() const { return node["children"].At(0); }

    // Gives the calls of the named state in their stored order, as in "Deal(0) ActionEnd(0)", or
    // an empty text when no state has that name.
    std::string EventsOf(std::string_view stateName) const {
        std::vector<std::string> calls;
        for (const Json& state : Body()["Animator"]["graph"]["states"].Elements()) {
            if (state["name"].AsString() != stateName) continue;
            for (const Json& event : state["events"].Elements())
                calls.push_back(fmt::format("{}({})", event["call"].AsString(), event["value"].AsInt()));
        }
        return fmt::to_string(fmt::join(calls, " "));
    }

    TempFolder folder;
    Json node;
};

TEST_F(UnitBake, ParametersAreFiledAfterTheListedOnesAndShared) {
    // The listed deal keeps index 0, and the one written inside the first move is filed as 1. The
    // second move writes the same deal, so it shares index 1 and the list stays at two.
    ASSERT_EQ(Expand(R"({controller: {modelEventParam: {dealParams: [{}]}}, skills: [{combo: [
        {events: {0.5: {deal: {area: [MyCircle, 2]}}}},
        {events: {0.6: {deal: {area: [MyCircle, 2]}}, 0.2: {deal: 0}}}]}]})"),
              "");
    EXPECT_EQ(EventsOf("Skill0.0"), "ComboInputStart(0) Deal(1) ComboInputEnd(0) ActionEnd(0)");
    // The events come out by time, 0.2 before 0.6, although the source has them the other way
    // round. The last move of the combo opens no input window.
    EXPECT_EQ(EventsOf("Skill0.1"), "Deal(0) Deal(1) ActionEnd(0)");
    const Json& deals = Body()["UnitAnimCtrl"]["modelEventParam"]["dealParams"];
    ASSERT_EQ(deals.Size(), 2u);
    EXPECT_EQ(deals.At(1)["impactArea"]["radiusOrLength"].AsInt(), 2);
}

TEST_F(UnitBake, ALevelledSkillAnswersForAllItsRows) {
    LoadTable<DbUnit>("id,skill_1\n7,70");
    LoadTable<DbCardSkill>("id,haveSkillLevel\n70,1\n71,1\n72,1\n80,1");
    ASSERT_EQ(Expand("{id: 7, skills: [{id: 70, clips: [{events: {0.5: {deal: {}}}}]}]}"), "");
    // Rows 70, 71 and 72 follow each other without a gap, so the skill reaches to 72. Row 80 has
    // levels as well but lies beyond the gap.
    EXPECT_EQ(node["UnitViewData"]["unitData"]["skillData"].At(0)["dbSkillIdMax"].AsInt(), 72);
}

TEST_F(UnitBake, WhatWouldStallABattleIsRefused) {
    LoadTable<DbUnit>("id,skill_1\n7,70");
    LoadTable<DbCardSkill>("id\n70");
    const std::pair<const char*, const char*> cases[] = {
        {"{skills: [{clips: [{events: {0.5: {sound: swing}}}]}]}", "does nothing"},
        {"{skills: [{}]}", "needs one of"},
        {"{skills: [{clips: [{until: RushEnd, events: {0: {deal: {}}}}, {}]}]}", "starts no such motion"},
        {"{skills: [{clips: [{until: RushEnd, events: {0: {rush: {}}}}]}]}", "needs a clip after"},
        {"{summon: {events: {0: {ResumeAiUpdate: 0}, 0.5: {PauseAiUpdate: 0}}}}", "without ResumeAiUpdate"},
        {"{die: {events: {0: {show: {obj: $Wreck}}}}}", "hide it in the summon clip"},
        {"{role: leader}", "needs a summon clip"},
        {"{die: {events: {1.5: {Suicide: 0}}}}", "a share of its clip"},
        {"{die: {events: {1: {explode: 0}}}}", "'explode' is neither"},
        {"{die: {events: {1: {missile: 0}}}}", "missileParams has no element 0"},
        {"{id: 8}", "no row 8"},
        {"{id: 7}", "lists skill 70, which it lacks"},
        {"{id: 7, skills: [{id: 70, passive: {deal: {}}}]}", "of another kind"},
    };
    // The whole unit sits on the first line of the file, hence the fixed start of each problem.
    // Only one matching reason is required, so a unit may report others besides.
    for (const auto& [unit, problem] : cases) {
        EXPECT_THAT(Expand(unit), testing::AllOf(testing::StartsWith("unit.yaml:1: "), testing::HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
