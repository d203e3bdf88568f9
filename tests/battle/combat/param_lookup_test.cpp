/*
 * Pins the bounds of the parameter lookup: a valid index gives that very element's address, while
 * a negative or too large one gives null.
 */
#include <gtest/gtest.h>

#include "battle/model/stats/skill_event_param_writer.h"

namespace Ostrevan::Ingame::Model {
namespace {

TEST(SkillParamLookup, AnIndexOutsideTheListGivesNone) {
    std::vector<int> params{7, 8};
    EXPECT_EQ(SkillEventParamWriter::GetParam(params, 1), &params[1]);
    EXPECT_EQ(SkillEventParamWriter::GetParam(params, 2), nullptr);
    EXPECT_EQ(SkillEventParamWriter::GetParam(params, -1), nullptr);
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
