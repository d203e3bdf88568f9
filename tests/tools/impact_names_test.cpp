/*
 * Runs ExpandImpactNames on small JSON texts and compares the rewritten tree, or counts the
 * problems that the bake noted.
 */
#include "bake/battle/impact_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/temp_folder.h"

namespace Ostrevan::Testing {
namespace {

class ImpactNames : public testing::Test {
protected:
    Json Expand(std::string_view text) {
        Json node = *Json::Parse(text);
        bake.Attempt([&] { Baking::ExpandImpactNames(bake, node, nullptr); });
        return node;
    }

    TempFolder folder;
    Baking::Bake bake{folder.path(), folder.path() / "out"};
};

// The zone's own `tick` stays, while the one inside `impacts` becomes `speed`.
TEST_F(ImpactNames, AreTranslatedInsideImpactsOnly) {
    EXPECT_EQ(Expand(R"({"zones": [{"tick": 1, "impacts": [
        {"tick": 2, "maxStack": 3, "multiply": true}, {"deal": 4, "answers": "Missile"}]}]})"),
              Json::Parse(R"({"zones": [{"tick": 1, "impacts": [
        {"speed": 2, "curveId": 3, "height": 1}, {"value": 4, "curveId": 2}]}]})"));
    EXPECT_THAT(bake.Problems(), testing::IsEmpty());
}

TEST_F(ImpactNames, MistakesAreRefused) {
    // The first names one field twice, as `tick` also stands for `speed`; the others give a value
    // that their name does not take.
    for (const char* impact : {R"({"tick": 1, "speed": 2})", R"({"answers": "Zone"})", R"({"multiply": 2})"}) {
        Expand(std::string(R"({"impacts": [)") + impact + "]}");
    }
    // The bake belongs to the fixture, so the problems of all three calls add up.
    EXPECT_THAT(bake.Problems(), testing::SizeIs(3));
}

}  // namespace
}  // namespace Ostrevan::Testing
