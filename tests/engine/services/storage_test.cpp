/*
 * Checks that files, preferences, settings and the data folder survive failures, damage and a
 * second user. Each test works in a temporary folder of its own, and the log is used to see that
 * problems were reported.
 */
#include "engine/base/temp_folder.h"
#include "engine/services/data_folder.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "support/world_test.h"

#include <fcntl.h>
#include <sys/file.h>

namespace Ostrevan::Testing {
namespace {

struct HasFolder {
    TempFolder folder;
    Path file = folder.path() / "file.json";
};

// The folder is the first base, so it is made before the world and removed after it.
class Storage : public HasFolder, public WorldTest {};

TEST_F(Storage, AFailedReplacementLeavesTheOldFile) {
    const Path backup = folder.path() / "backup";
    ASSERT_TRUE(Files::Replace(file, "old", backup));
    // A fault at any stage must leave the old content and log one problem, which makes the five
    // counted below.
    for (const std::string_view failing : {"open", "write", "flush", "backup", "rename"}) {
        Files::SetFaultInjector([failing](std::string_view operation) { return operation == failing; });
        EXPECT_FALSE(Files::Replace(file, "new", backup));
        EXPECT_EQ(Files::Read(file), "old") << failing;
    }
    Files::SetFaultInjector(nullptr);
    EXPECT_EQ(log.problems.size(), 5u);
    EXPECT_TRUE(Files::Replace(file, "new", backup));
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_EQ(Files::Read(backup), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << "no temporary file stays";
}

TEST_F(Storage, PreferencesAreSavedSoonAndReadBack) {
    Preferences::Open(file);
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("distance", 0.1f);
    RunSeconds(3);
    // Opening another file drops the values in memory, so those read afterwards must come from the
    // disk.
    Preferences::Open(folder.path() / "other.json");
    EXPECT_FALSE(Preferences::HasKey("count"));
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("distance"), 0.1f);
    // The key exists but holds a number, so asking for a string gives the fallback.
    EXPECT_EQ(Preferences::GetString("count", "fallback"), "fallback");
}

TEST_F(Storage, DamagedFilesAreSetAside) {
    Files::Replace(file, "{\"count\": 3");
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("count", 9), 9);
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), "{\"count\": 3");

    Settings::Set("timeout", 10);
    // This is valid JSON but not an object, so it counts as damaged too. The first damaged copy
    // already has the plain name, hence the -2.
    Files::Replace(file, "[]");
    Settings::Override(file);
    EXPECT_EQ(Settings::Get("timeout").AsInt(), 10);
    EXPECT_TRUE(log.Has("is damaged. It is kept as file.json.damaged-2"));
}

TEST_F(Storage, SettingsTakeOnlyKnownKeysOfTheRightKind) {
    Settings::Set("timeout", 10);
    Settings::Set("server", "here");
    // One value of the wrong kind and one unknown key make two problems, and the good entry
    // between them is still taken.
    Files::Replace(file, R"({"timeout": "soon", "server": "there", "sever": 1})");
    Settings::Override(file);
    EXPECT_EQ(Settings::Get("timeout").AsInt(), 10);
    EXPECT_EQ(Settings::Get("server").AsString(), "there");
    EXPECT_EQ(log.problems.size(), 2u);
}

TEST_F(Storage, ADataFolderInUseIsRefused) {
    // The lock belongs to this opening of the file, so it shuts out another opening even within
    // one process. Closing it lets the lock go.
    const int other = ::open((folder.path() / "lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_THAT(DataFolder::Open(folder.path()).value_or(""), testing::HasSubstr("Another copy"));
    ::close(other);
    EXPECT_EQ(DataFolder::Open(folder.path()), std::nullopt);
    // The lock is a file, so no folder can be made beneath it.
    EXPECT_THAT(DataFolder::Open(folder.path() / "lock/below").value_or(""), testing::HasSubstr("cannot be used"));
}

}  // namespace
}  // namespace Ostrevan::Testing
