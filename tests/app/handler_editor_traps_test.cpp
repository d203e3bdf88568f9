/*
 * Checks which traps GiveEditorTraps adds to a user, matching the whole list against a small table
 * loaded in each test.
 */
#include <gmock/gmock.h>

#include "app/stage_option.h"
#include "core/tables/db_trap.h"
#include "support/profile_stub.h"
#include "support/tables.h"

namespace Ostrevan::Testing {

namespace {

// A wave base, two traps and a building that the editor's palette does not offer.
void LoadTraps() {
    LoadTable<DbTrap>("id,type\n1,4\n2,5\n3,5\n11,6");
}

TEST(EditorTraps, ANewProfileGetsALevelOneWaveBaseAndThePalettesTraps) {
    LoadTraps();
    LentProfile profile;
    profile.user.traps = {{3, 4}};
    StageOption::GiveEditorTraps(profile.user);
    // Trap 3 is owned at level 4, so only 1 and 2 join, at level 1; 11, of type 6, stays out.
    EXPECT_THAT(profile.user.traps, testing::UnorderedElementsAre(testing::FieldsAre(3, 4), testing::FieldsAre(1, 1),
                                                                  testing::FieldsAre(2, 1)))
        << "an owned trap keeps its level";
    // A failed EXPECT, unlike an ASSERT, still reaches this cleanup.
    ClearTables();
}

TEST(EditorTraps, AProfileWithAWaveBaseIsLeftAsItIs) {
    LoadTraps();
    LentProfile profile;
    profile.user.traps = {{1, 5}};
    StageOption::GiveEditorTraps(profile.user);
    // Traps 2 and 3 are not owned, yet none is added once trap 1 is there.
    EXPECT_THAT(profile.user.traps, testing::ElementsAre(testing::FieldsAre(1, 5)));
    ClearTables();
}

}  // namespace

}  // namespace Ostrevan::Testing
