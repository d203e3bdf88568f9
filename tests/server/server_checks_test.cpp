/*
 * Checks what CheckSettings and DataFolderLock::Take report: a problem text that names the bad
 * setting, and a null lock with the reason in error.
 */
#include "server/server_checks.h"

#include <gmock/gmock.h>

#include "engine/base/temp_folder.h"

namespace Ostrevan::Server {
namespace {

TEST(ServerChecksTest, ASeasonLastsADayOrMore) {
    for (const int days : {0, -7}) {
        const std::optional<std::string> problem = CheckSettings({.seasonDays = days});
        ASSERT_TRUE(problem) << days;
        EXPECT_THAT(*problem, testing::HasSubstr("seasonDays"));
    }
    EXPECT_EQ(CheckSettings({.seasonDays = 1}), std::nullopt);
    EXPECT_EQ(CheckSettings({}), std::nullopt);
}

TEST(ServerChecksTest, OneServerADataFolder) {
    const TempFolder folder;
    std::string error;
    std::unique_ptr<DataFolderLock> first = DataFolderLock::Take(folder.path() / "data", error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(DataFolderLock::Take(folder.path() / "data", error), nullptr);
    EXPECT_THAT(error, testing::HasSubstr("Another server is running on the data folder"));

    // The hold lasts as long as the lock object, so the folder can be taken again once the first
    // is destroyed, even by the same process.
    first.reset();
    EXPECT_NE(DataFolderLock::Take(folder.path() / "data", error), nullptr);
}

}  // namespace
}  // namespace Ostrevan::Server
