/*
 * Checks that a profile survives failed writes, full disks, killed processes, damaged bytes and
 * unreadable files. A save is JSON sealed with a checksum and then encoded, and the save before it
 * is kept as a backup. Most tests write known gold amounts, do harm to a file or its operations,
 * call Restart and see from the gold which file was loaded. Faults come from an injector in Files,
 * which has to be taken off again, or from the operating system itself. The numbers shown on the
 * screen tell whether the player was informed.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include "engine/base/json.h"
#include "engine/math/random.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "engine/services/stored_json.h"
#include "player/card_stat_calc.h"
#include "player/message_codec.h"
#include "player/player_fixture.h"
#include "player/profile_seal.h"
#include "player/quests/quest_cache_ctrl.h"
#include "publisher/requests/support_tools.h"

namespace Ostrevan::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaveTest : public PlayerTest {
protected:
    // Called twice, it leaves the second amount in the save and the first in the backup, which is
    // how the tests tell the two files apart.
    void SaveGold(int gold) {
        user().gold = gold;
        data->SaveGame();
    }
    // Writes past Files, so neither the fault injector nor the backup takes part.
    static void Overwrite(const Path& file, std::string_view bytes) { std::ofstream(file) << bytes; }
    // A missing file reads as a fixed text, so that two states of the folder can be compared.
    static std::string Read(const Path& file) { return Files::Read(file).value_or("(none)"); }
    static std::string PlainText(std::string_view bytes) { return MessageCodec::DecodeMsg(bytes); }
    bool AnythingSetAside() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().string().find(".damaged") != std::string::npos) return true;
        }
        return false;
    }

    // A bit of everything that a player does.
    void PlayAround() {
        // An altered profile may have no progress for the first line.
        const int level = user().GetProgress(0) ? user().GetProgress(0)->lastLevel : 1;
        data->StageResult(0, level, 1, true, {true, true, true}, 0, nullptr);
        data->StageStart(0, 1, nullptr);
        data->SweepStage(0, 1, 2, nullptr);
        data->GetTimeRewardAdResponse(nullptr);
        data->Attend(nullptr);
        data->TalentUp(nullptr);
        // The empty objects make the grant fall back on default values.
        Grant("{'cards':[{'card_id':209},{}],'items':[{}],'tokens':[{'count':2,'min':1,'max':5}]}");
        for (const auto& card : data->GetUserCards(true)) {
            CardStatCalc(card.get(), &user()).MakeDataArr();
            data->LevelUpAbil(card->id, 4, nullptr);
        }
        for (const auto& item : data->GetUserItems(true)) data->DecomposeItem(item->id, nullptr);
        data->Buy(4, nullptr);
        data->RegisterNotifications();
        user().GetMultiplayCards();
        QuestCacheCtrl::instance()->Reload();
        QuestCacheCtrl::instance()->UpdateAllQuests();
    }
};

// Walks the whole tree and replaces about one number in oneIn with the value. With oneIn 1 the
// range holds just 0, so every number is replaced.
void SetNumbers(Json& json, int64_t value, int oneIn) {
    if (json.IsNumber() && Random::Range(0, oneIn) == 0) json = value;
    if (json.IsArray()) {
        for (Json& element : json.EditElements()) SetNumbers(element, value, oneIn);
    } else if (json.IsObject()) {
        for (auto& member : json.EditItems()) SetNumbers(member.second, value, oneIn);
    }
}

TEST_F(SaveTest, StartUpFillsTheBarAndCompletesANewProfile) {
    // Progress goes from 0 to 45 in steps of 1/45, which makes 46 calls: index 44 shows 44/45 and
    // the last shows 1.
    ASSERT_EQ(ui->loading.size(), 46u);
    EXPECT_FLOAT_EQ(ui->loading[44], 44.0f / 45);
    EXPECT_EQ(ui->loading.back(), 1);
    EXPECT_EQ(user().uuid, Palunex::SupportTools::UUID_LONG());
    EXPECT_EQ(user().ads.size(), 16u);

    // As when the profile was made before the card table was there.
    for (const auto& card : user().cards) card->skillType = 0;
    data->SaveGame();
    Restart();
    for (const auto& card : user().cards) EXPECT_EQ(card->skillType, 7);
    EXPECT_THAT(log.problems, ElementsAre());
}

// The file is bare JSON, neither encoded nor sealed. What it holds is kept, like the name and the
// first ability level of 2, and what it lacks is added: the deck grows from one place to six and
// ability 4 reads 0.
TEST_F(SaveTest, ShortListsInAPlainTextSaveAreFilledUp) {
    Overwrite(DataMngr::saveFilePath(),
              R"({"name": "a-b_c~", "deck": {"cards": [0]}, "cards": [{"id": 2, "card_id": 201, "abilLevels": [2]}]})");
    Restart();
    EXPECT_EQ(user().name, "a-b_c~");
    EXPECT_EQ(user().deck.cards.size(), 6u);
    EXPECT_EQ(user().cards[0]->GetAbilLevel(0), 2);
    EXPECT_EQ(user().cards[0]->GetAbilLevel(4), 0);
}

// The preferences have no backup, so they are the old ones or the new ones.
TEST_F(SaveTest, AFailedFileOperationKeepsTheOldSave) {
    SaveGold(100);
    int pass = 0;
    for (const std::string_view failing : {"open", "write", "flush", "backup", "rename"}) {
        // The saving below may or may not get through, depending on the operation that fails, so
        // both the old and the new number are accepted.
        const int before = Preferences::GetInt("pass");
        Files::SetFaultInjector([&](std::string_view operation) { return operation == failing; });
        // The purchase succeeds in memory although it cannot be saved. The message is shown once,
        // not again for the SaveGame that follows.
        EXPECT_SUCCEEDS(data->Buy(2, Done()));
        data->SaveGame();
        Preferences::SetInt("pass", ++pass);
        Preferences::Save();
        // The restart has to find working file operations, so that it shows what was left on the
        // disk.
        Files::SetFaultInjector(nullptr);
        EXPECT_THAT(ui->TakeShown(), ElementsAre("79502")) << failing;
        Restart();
        EXPECT_EQ(user().gold, 100) << failing;
        EXPECT_THAT(Preferences::GetInt("pass"), testing::AnyOf(before, pass)) << failing;
    }
    EXPECT_TRUE(log.Has("Cannot write " + (folder.path() / "preferences.json").string()));
    EXPECT_FALSE(AnythingSetAside());
}

TEST_F(SaveTest, AFullDiskKeepsTheOldSave) {
    SaveGold(1);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Files of this process may grow to 100 bytes, less than a profile needs.
    const rlimit full{100, limit.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends a process by default. Ignored, it lets the
    // write fail with an error, as on a full disk.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    SaveGold(2);
    SaveGold(3);
    // Put back before the checks, because the limit holds for every file the process writes.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(ui->TakeShown(), ElementsAre("79500"));  // Once, however often it fails.
    EXPECT_TRUE(log.Has("Cannot write"));

    Restart();
    EXPECT_EQ(user().gold, 1);
    SaveGold(4);  // The disk has room again.
    Restart();
    EXPECT_EQ(user().gold, 4);
    EXPECT_THAT(ui->shown, IsEmpty());
}

// A child saves without pause and is killed at a different moment in each round. Its memory is its
// own, so the parent learns of its saves through the files alone.
TEST_F(SaveTest, AProcessKilledWhileSavingLeavesAWholeProfile) {
    SaveGold(0);
    for (int round = 0; round < 12; ++round) {
        const int before = user().gold;
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        // The parent skips this loop. The child never leaves it except by being killed or through
        // _exit, so it cannot run on into the parent's checks.
        while (child == 0) {
            SaveGold(user().gold + 1);
            Preferences::SetInt("gold", user().gold);
            Preferences::Save();
            // Signals once, after the round's first gold and preferences have been saved. The
            // parent can therefore expect both to be above the old value.
            if (user().gold == before + 1 && write(saved[1], "!", 1) != 1) _exit(1);
        }
        char signal;
        ASSERT_EQ(read(saved[0], &signal, 1), 1);
        // From 0 to 4.4 milliseconds, so that the kill meets different stages of a save.
        usleep(round * 400);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(saved[0]);
        close(saved[1]);

        Restart();
        EXPECT_GT(user().gold, before);
        EXPECT_GT(Preferences::GetInt("gold"), before);
    }
    EXPECT_FALSE(AnythingSetAside());
    EXPECT_THAT(log.problems, ElementsAre());
}

// Goods 1 sells 1000 gold for 120 gems: whatever moment the process dies at, each price paid came with its gold.
TEST_F(SaveTest, APurchaseKilledAtAnyMomentIsWhollyMadeOrNotAtAll) {
    // Enough for 8333 purchases. With the gold at 0, the gold afterwards counts the purchases that
    // reached the disk.
    user().gem = 1'000'000;
    user().gold = 0;
    data->SaveGame();
    for (int round = 0; round < 12; ++round) {
        const int gemsBefore = user().gem;
        int bought[2];
        ASSERT_EQ(pipe(bought), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        while (child == 0) {
            const int gems = user().gem;
            data->Buy(1, nullptr);
            // A purchase that did not take its price ends the child, which closes the pipe.
            if (user().gem != gems - 120) _exit(1);
            if (gems == gemsBefore && write(bought[1], "!", 1) != 1) _exit(1);
        }
        // Only the child writes, so a child that fails before its first purchase ends the read instead of hanging it.
        close(bought[1]);
        char signal;
        const ssize_t signalled = read(bought[0], &signal, 1);
        usleep(round * 300);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(bought[0]);
        // Checked after the child and the pipe are gone, so that a failure leaves neither behind.
        // A read of 0 means that the child ended before it signalled.
        ASSERT_EQ(signalled, 1) << "round " << round;

        Restart();
        // Three saved purchases leave 999640 gems, so 360 were paid, and 360 / 120 * 1000 = 3000
        // gold must be there.
        const int paid = 1'000'000 - user().gem;
        EXPECT_EQ(paid % 120, 0);
        EXPECT_EQ(user().gold, paid / 120 * 1000) << "round " << round;
        // The signal came after the first purchase had returned, so that purchase has to survive
        // the kill.
        EXPECT_LT(user().gem, gemsBefore);
    }
    EXPECT_FALSE(AnythingSetAside());
    EXPECT_THAT(log.problems, ElementsAre());
}

TEST_F(SaveTest, ADamagedSaveIsSetAsideAndItsBackupLoaded) {
    for (const std::string_view damage : {"", "not a profile"}) {
        SaveGold(1);
        SaveGold(2);
        Overwrite(DataMngr::saveFilePath(), damage);
        Restart();
        // The first restart moves the damaged file away, so the second finds no save at all and
        // must load the backup again.
        Restart();  // Nothing has been saved since.
        EXPECT_EQ(user().gold, 1);
        EXPECT_THAT(ui->shown, ElementsAre());
    }
    // The second damaged file gets a name of its own and does not replace the first.
    EXPECT_EQ(Files::Read(folder.path() / "user_preference.bin.damaged-2"), "not a profile");
}

// A damaged save that cannot be set aside stays in its place while the backup is loaded. The first save writes over
// it and leaves the backup as it was; only a save file that was written whole becomes the next backup.
TEST_F(SaveTest, TheBackupIsReplacedOnlyByASaveThatWasLoadedOrWrittenWhole) {
    // A backup that does not load counts as -1, which no save here holds.
    const auto backupGold = [] {
        const std::shared_ptr<User> backup = DataMngr::LoadDataBytes(Read(DataMngr::backupFilePath()));
        return backup ? backup->gold : -1;
    };
    SaveGold(1);
    SaveGold(2);
    Overwrite(DataMngr::saveFilePath(), "not a profile");
    Files::SetFaultInjector([](std::string_view operation) { return operation == "set aside"; });
    Restart();
    Files::SetFaultInjector(nullptr);
    ASSERT_EQ(user().gold, 1);
    ASSERT_FALSE(AnythingSetAside());

    SaveGold(3);
    // The file being replaced was the damaged one, so it must not become the backup.
    EXPECT_EQ(backupGold(), 1);
    SaveGold(4);
    // The save of 3 was written whole and may now take the backup's place.
    EXPECT_EQ(backupGold(), 3);
    Restart();
    EXPECT_EQ(user().gold, 4);
}

TEST_F(SaveTest, WithoutAGoodBackupThePlayerIsToldAndGetsANewIdentity) {
    const std::string uuid = user().uuid;
    // A single save leaves no backup to fall back on.
    SaveGold(1);
    Overwrite(DataMngr::saveFilePath(), "?");
    Restart();
    EXPECT_THAT(ui->shown, ElementsAre("data"));
    // The gold of a new profile. The identity is new as well, so the lost profile's uuid is not
    // used again.
    EXPECT_EQ(user().gold, 10000);
    EXPECT_NE(user().uuid, uuid);
}

TEST_F(SaveTest, DeletingTheLocalDataTakesTheBackupToo) {
    SaveGold(1);
    // The second save creates the backup. Were it left behind, the restart would bring back a gold
    // of 1.
    SaveGold(2);
    data->DeleteLocalData();
    Restart();
    EXPECT_EQ(user().gold, 10000);
}

TEST_F(SaveTest, AlteredBytesAndExtremeValuesArePlayable) {
    Win(1);
    Grant("{'items':[{},{}],'scrolls':[{'type':1,'stack':1}],'buffs':[{'type':1}]}");
    data->StageStart(0, 2, nullptr);
    const std::string sound = data->SaveDataToLocal();
    // Only the altered bytes are read: nothing is written or set aside.
    Files::SetFaultInjector([](std::string_view operation) { return !operation.starts_with("read"); });

    std::vector<std::string> saves;
    for (int round = 0; round < 40; ++round) {
        std::string& bytes = saves.emplace_back(sound);
        // Flips one of the lower seven bits of a random byte.
        bytes[Random::Range(0, static_cast<int>(bytes.size()))] ^= static_cast<char>(1 << round % 7);
    }
    // Sealed again, as the game would have written them, so that they load.
    const std::string opened = ProfileSeal::Open(PlainText(sound))->json;
    std::vector<std::string> extremes;
    // Five values at six densities make 30 profiles, from every number replaced to about one in
    // nine.
    for (const int64_t value : {int64_t{kIntMax}, int64_t{kIntMin}, int64_t{-1}, int64_t{0}, INT64_MAX}) {
        for (const int oneIn : {1, 2, 3, 4, 6, 9}) {
            Json profile = *Json::Parse(opened);
            SetNumbers(profile, value, oneIn);
            extremes.push_back(ProfileSeal::Seal(profile.Dump()));
        }
    }
    // A matching checksum makes these load whatever their numbers are, so the rounds below play
    // with the extreme values and not with a new profile.
    for (const std::string& bytes : extremes) EXPECT_NE(DataMngr::LoadDataBytes(bytes), nullptr) << bytes;
    saves.insert(saves.end(), extremes.begin(), extremes.end());
    for (const std::string& bytes : saves) {
        Overwrite(DataMngr::saveFilePath(), bytes);
        Restart();
        PlayAround();
        // Whatever was played on, the game must be able to read its own next save.
        EXPECT_NE(DataMngr::LoadDataBytes(data->SaveDataToLocal()), nullptr);
    }
}

TEST_F(SaveTest, AProfileThatIsNotWholeIsSetAsideAndTheBackupKept) {
    SaveGold(1);
    const std::string sealed = PlainText(data->SaveDataToLocal());
    std::string renamed = sealed;
    // Turns the "e" of the last "checksum" into a "d", so the profile no longer seems to have one
    // but holds a name that is not known.
    renamed[renamed.rfind("checksum") + 2] ^= 1;  // As one changed bit in a profile saved before checksums.
    std::string changed = sealed;
    // The text searched for has seven characters before its digit, so the gold changes from 1 to
    // 7. The JSON stays valid and just the checksum can tell.
    changed[changed.find("\"gold\":1") + 7] = '7';
    const std::string damages[] = {
        "{}", R"({"cards":{}})", R"({"gold":"lots","cards":[{"id":1,"card_id":101}]})", renamed, changed,
    };
    for (const std::string& damage : damages) {
        SaveGold(1);
        SaveGold(2);
        Overwrite(DataMngr::saveFilePath(), MessageCodec::EncodeMsg(damage));
        Restart();
        EXPECT_EQ(user().gold, 1) << damage;
        EXPECT_THAT(ui->shown, IsEmpty());
        // Playing saves several times. If the damaged file were taken for a good one, it would
        // have become the backup by then.
        PlayAround();
        PlayAround();
        EXPECT_NE(DataMngr::LoadDataBytes(Read(DataMngr::backupFilePath())), nullptr) << damage;
    }
    EXPECT_TRUE(log.Has("checksum does not match"));
    EXPECT_TRUE(log.Has("gold: expected a whole number"));
}

TEST_F(SaveTest, NoChangedBitOrByteLoadsUnnoticed) {
    Win(1);
    const std::string sound = data->SaveDataToLocal();
    const std::string json = DataMngr::LoadDataBytes(sound)->ToJsonText();
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = sound;
        char& byte = bytes[Random::Range(0, static_cast<int>(bytes.size()))];
        // Odd rounds flip one bit, even rounds put in a random byte, which may happen to be the
        // one that was there.
        byte = round % 2 ? static_cast<char>(byte ^ (1 << round % 8)) : static_cast<char>(Random::Range(0, 256));
        const std::shared_ptr<User> loaded = DataMngr::LoadDataBytes(bytes);
        refused += loaded == nullptr;
        // A change may go through if it makes no difference to the content, but the profile must
        // then be the same to the letter.
        if (loaded) {
            EXPECT_EQ(loaded->ToJsonText(), json) << round;
        }
    }
    // Shows that the changes are really noticed, and that the check above is not passed by loading
    // everything.
    EXPECT_GT(refused, 250);
}

// What the game writes it reads back, even a number that was no number and was written as null.
TEST_F(SaveTest, AProfileThatItsChecksumVouchesForLoads) {
    user().gold = 5;
    std::string json = user().ToJsonText();
    // Swaps the eight characters of the gold entry for a null.
    json.replace(json.find("\"gold\":5"), 8, "\"gold\":null");
    const std::shared_ptr<User> loaded = DataMngr::LoadDataBytes(MessageCodec::EncodeMsg(ProfileSeal::Seal(json)));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->gold, User().gold);
    // Without a checksum the same null is refused, since nothing shows that the game wrote it.
    EXPECT_EQ(DataMngr::LoadDataBytes(MessageCodec::EncodeMsg(json)), nullptr);
}

// What the shop, the quests, the tower and the sprint keep in the profile is read back strictly as it was written, so
// that an older save without a checksum that holds them loads, and a sealed one loads without a warning.
TEST_F(SaveTest, TheShopQuestTowerSprintAndMapStateReadsBackAsItWasWritten) {
    PlayAround();
    data->Buy(2, nullptr);
    user().infiniteTowerTrxn.SetRewarded(5);
    user().infiniteTowerTrxn.SetSeasonRewarded(3);
    user().infiniteTowerTrxn.SetTierUpChecked(3);
    user().sprintTrxn.SetSeasonRewarded(2);
    user().sprintTrxn.SetTierUpChecked(2, 4);
    Sprint_Record& race = user().sprint.histories.emplace_back();
    race.mapTier = 4;
    race.deadRank = 5;
    race.saveTime = 1798459200;
    // Quotes, brackets and letters outside the Latin alphabet have to survive the JSON text.
    for (const char* name : {"\"[FF0000]\"", "\u0F66\u0F92\u0FB2\u0F74", "Ostrevan"}) {
        Sprint_RecordUser& racer = race.data.emplace_back();
        racer.id = race.data.size();
        racer.name = name;
        racer.goalInTime = 600;
    }
    CustomMap& map = user().maps.emplace_back();
    // Strings such as "7" and "8" look like numbers and must still come back as strings.
    map = {.type = 1,
           .version = "7",
           .mainLevel = 3,
           .theme = 2,
           .ground = "0 0 1 4 2 2",
           .deathFall = "3 3",
           .trap = "1 1 5 0 2",
           .waveBaseCard = "4 209 1",
           .wyvelCard = "8"};
    data->SaveGame();

    const std::string json = PlainText(Read(DataMngr::saveFilePath()));
    // Without its checksum the profile is read by the stricter rules for older saves.
    const std::string unsealed = ProfileSeal::Open(json)->json;
    const std::shared_ptr<User> loaded = DataMngr::LoadDataBytes(MessageCodec::EncodeMsg(unsealed));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ToJsonText(), user().ToJsonText());
    Restart();
    EXPECT_EQ(user().sprint.histories.size(), 1u);
    ASSERT_EQ(user().maps.size(), 1u);
    EXPECT_EQ(user().maps[0].trap, "1 1 5 0 2");
    EXPECT_EQ(user().maps[0].wyvelCard, "8");
    EXPECT_FALSE(log.Has("A saved profile"));
}

TEST_F(SaveTest, AProfileSavedWithoutAChecksumLoadsAndIsSealedAtTheNextSave) {
    user().gold = 7;
    Overwrite(DataMngr::saveFilePath(), MessageCodec::EncodeMsg(user().ToJsonText()));
    Restart();
    EXPECT_EQ(user().gold, 7);
    // Loading alone does not rewrite the file. It is sealed by the save that follows.
    EXPECT_FALSE(ProfileSeal::Open(PlainText(Read(DataMngr::saveFilePath())))->sealed);
    data->SaveGame();
    EXPECT_TRUE(ProfileSeal::Open(PlainText(Read(DataMngr::saveFilePath())))->sealed);
    EXPECT_THAT(log.problems, ElementsAre());
}

// Each read of a start fails in turn: once, which a second try mends, and then for good. A file that was not read
// is left as it is, whatever the player does, and only the player's own saves change one that was.
TEST_F(SaveTest, AFailedReadIsTriedAgainAndNeverTakenForDamage) {
    Preferences::SetInt("seen", 1);
    Preferences::Save();
    int reads = 0;
    // Fails nothing: the counter is raised before it is negated, so the result is false. It just
    // counts the reads that a start makes.
    Files::SetFaultInjector([&](std::string_view operation) { return operation.starts_with("read") && !++reads; });
    Restart();
    ASSERT_GE(reads, 4);

    for (int failing = 1; failing <= reads; ++failing) {
        for (const bool forGood : {false, true}) {
            // Saved twice, so that the save and its backup both hold 2 and either may be loaded.
            SaveGold(2);
            SaveGold(2);
            const std::vector<std::string> profile{Read(DataMngr::saveFilePath()), Read(DataMngr::backupFilePath())};
            const std::string preferences = Read(folder.path() / "preferences.json");
            int read = 0;
            Files::SetFaultInjector([&](std::string_view operation) {
                if (!operation.starts_with("read")) return false;
                ++read;
                // Either this one read fails and the next try succeeds, or this read and all later
                // ones fail.
                return forGood ? read >= failing : read == failing;
            });
            // Log lines of earlier rounds must not count for this start.
            const size_t logged = log.lines.size();
            Restart();
            const bool profileUnread = std::any_of(log.lines.begin() + logged, log.lines.end(), [](const auto& line) {
                return line.find("user_preference.bin: Input/output error") != std::string::npos;
            });
            const bool preferencesUnread = Preferences::Unreadable();
            // A read that succeeds at the second try is not mentioned to the player.
            EXPECT_EQ(ui->shown, forGood ? std::vector<std::string>{"79503"} : std::vector<std::string>{});
            EXPECT_EQ(profileUnread || preferencesUnread, forGood) << failing;
            EXPECT_TRUE(profileUnread || user().gold == 2) << failing << forGood;
            // The injector is still in place, so the game saves while a file remains unread.
            PlayAround();
            const int played = user().gold;
            Files::SetFaultInjector(nullptr);
            EXPECT_FALSE(AnythingSetAside()) << failing << forGood;
            const std::vector<std::string> profileNow{Read(DataMngr::saveFilePath()), Read(DataMngr::backupFilePath())};
            // A file that could not be read must be the same byte for byte, however much was
            // played and saved.
            EXPECT_TRUE(!profileUnread || profileNow == profile) << failing;
            EXPECT_TRUE(!preferencesUnread || Read(folder.path() / "preferences.json") == preferences) << failing;

            Restart();
            // After an unread profile the old gold of 2 is back. Otherwise the gold is what the
            // player had after playing.
            EXPECT_EQ(std::tuple(user().gold, Preferences::GetInt("seen")), std::tuple(profileUnread ? 2 : played, 1))
                << failing << forGood;
        }
    }
}

// A link to a device, a pipe or a file over the cap is neither read nor replaced, and the game starts.
TEST_F(SaveTest, OnlyRegularFilesOfAFewMegabytesAreRead) {
    const Path profile = DataMngr::saveFilePath();
    const Path preferences = folder.path() / "preferences.json";
    const Path settings = folder.path() / "settings.json";
    // Reading the device would never end, and opening a pipe that nobody writes to would block, so
    // a start that tried either would hang. The third kind is a file one byte over the cap.
    const auto plant = [&](const Path& file, int kind) {
        Files::Remove(file);
        if (kind == 0) std::filesystem::create_symlink("/dev/zero", file);
        if (kind == 1) mkfifo(file.c_str(), 0600);
        if (kind == 2) Overwrite(file, std::string(kStoredObjectCap + 1, ' '));
    };
    for (const int kind : {0, 1, 2}) {
        SaveGold(3);
        SaveGold(3);
        plant(profile, kind);
        Restart();
        EXPECT_THAT(ui->TakeShown(), ElementsAre("79504")) << kind;
        SaveGold(4);
        // symlink_status looks at the link itself and not at its target, so a link that was
        // replaced by a save would show as a regular file.
        EXPECT_EQ(std::filesystem::symlink_status(profile).type() == std::filesystem::file_type::regular, kind == 2);
        Files::Remove(profile);
        Restart();
        // The 3 comes from the backup, so the save of 4 went neither into the planted file's place
        // nor into the backup.
        EXPECT_EQ(user().gold, 3) << kind;

        const auto regular = [](const Path& file) {
            return std::filesystem::symlink_status(file).type() == std::filesystem::file_type::regular;
        };
        plant(settings, kind);
        Restart();
        EXPECT_THAT(ui->TakeShown(), ElementsAre("79503")) << kind;
        EXPECT_TRUE(Settings::Unreadable());
        // The settings are still planted, so two files are unreadable now, and the player gets one
        // message for both.
        plant(preferences, kind);
        Restart();
        EXPECT_THAT(ui->TakeShown(), ElementsAre("79503")) << kind;
        Preferences::SetInt("seen", 2);
        Preferences::Save();
        EXPECT_EQ(regular(preferences), kind == 2);
        EXPECT_EQ(regular(settings), kind == 2);
        // Both are removed so that the next kind starts with readable files.
        Files::Remove(preferences);
        Files::Remove(settings);
    }
    EXPECT_FALSE(AnythingSetAside());
}

}  // namespace
}  // namespace Ostrevan::Testing
