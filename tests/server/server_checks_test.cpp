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

    const std::pair<void (*)(ConnectionGate::Limits&), const char*> limits[] = {
        {[](auto& l) { l.headerCount = 0; }, "limits.headerCount"},
        {[](auto& l) { l.bodyBytes = -1; }, "limits.bodyBytes"},
        {[](auto& l) { l.connections = 0; }, "limits.connections"},
        {[](auto& l) { l.requestSeconds = std::nan(""); }, "limits.requestSeconds"},
        {[](auto& l) { l.replySeconds = 0; }, "limits.replySeconds"},
    };
    for (const auto& [spoil, name] : limits) {
        ServerSettings settings;
        spoil(settings.limits);
        EXPECT_THAT(CheckSettings(settings).value_or(""), testing::HasSubstr(name));
    }
    EXPECT_EQ(CheckSettings({}), std::nullopt);
}

TEST(ServerChecksTest, OneServerADataFolder) {
    const TempFolder folder;
    std::string error;
    std::unique_ptr<DataFolderLock> first = DataFolderLock::Take(folder.path() / "data", error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(DataFolderLock::Take(folder.path() / "data", error), nullptr);
    EXPECT_THAT(error, testing::HasSubstr("Another server is running on the data folder"));

    first.reset();
    EXPECT_NE(DataFolderLock::Take(folder.path() / "data", error), nullptr);
}

}  // namespace
}  // namespace Ostrevan::Server
