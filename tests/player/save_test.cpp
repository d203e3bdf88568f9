#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include "engine/base/json.h"
#include "engine/math/random.h"
#include "player/card_stat_calc.h"
#include "player/message_codec.h"
#include "player/player_fixture.h"
#include "player/quests/quest_cache_ctrl.h"
#include "publisher/requests/support_tools.h"

namespace Ostrevan::Testing {
namespace {

using testing::ElementsAre;

class SaveTest : public PlayerTest {
protected:
    void SaveGold(int gold) {
        user().gold = gold;
        data->SaveGame();
    }
    static void Overwrite(const Path& file, std::string_view bytes) { std::ofstream(file) << bytes; }

    // A bit of everything that a player does.
    void PlayAround() {
        const int level = user().GetProgress(0) ? user().GetProgress(0)->lastLevel : 1;
        data->StageResult(0, level, 1, true, {true, true, true}, 0, nullptr);
        data->StageStart(0, 1, nullptr);
        data->SweepStage(0, 1, 2, nullptr);
        data->GetTimeRewardAdResponse(nullptr);
        data->Attend(nullptr);
        data->TalentUp(nullptr);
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

void SetNumbers(Json& json, int64_t value, int oneIn) {
    if (json.IsNumber() && Random::Range(0, oneIn) == 0) json = value;
    if (json.IsArray()) {
        for (Json& element : json.EditElements()) SetNumbers(element, value, oneIn);
    } else if (json.IsObject()) {
        for (auto& member : json.EditItems()) SetNumbers(member.second, value, oneIn);
    }
}

TEST_F(SaveTest, StartUpFillsTheBarAndCompletesANewProfile) {
    ASSERT_EQ(ui->loading.size(), 40u);
    EXPECT_FLOAT_EQ(ui->loading[38], 38.0f / 39);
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

TEST_F(SaveTest, ShortListsInAPlainTextSaveAreFilledUp) {
    Overwrite(DataMngr::saveFilePath(),
              R"({"name": "a-b_c~", "deck": {"cards": [0]}, "cards": [{"id": 2, "card_id": 201, "abilLevels": [2]}]})");
    Restart();
    EXPECT_EQ(user().name, "a-b_c~");
    EXPECT_EQ(user().deck.cards.size(), 6u);
    EXPECT_EQ(user().cards[0]->GetAbilLevel(0), 2);
    EXPECT_EQ(user().cards[0]->GetAbilLevel(4), 0);
}

TEST_F(SaveTest, AFailedFileOperationKeepsTheOldSave) {
    SaveGold(100);
    for (const std::string_view failing : {"open", "write", "flush", "backup", "rename"}) {
        Files::SetFaultInjector([&](std::string_view operation) { return operation == failing; });
        EXPECT_SUCCEEDS(data->Buy(2, Done()));
        Files::SetFaultInjector(nullptr);
        Restart();
        EXPECT_EQ(user().gold, 100) << failing;
    }
    EXPECT_EQ(log.problems.size(), 5u);
}

TEST_F(SaveTest, AFullDiskKeepsTheOldSave) {
    SaveGold(1);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{100, limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    SaveGold(2);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    Restart();
    EXPECT_EQ(user().gold, 1);
    EXPECT_TRUE(log.Has("Cannot write"));
}

TEST_F(SaveTest, AProcessKilledWhileSavingLeavesAWholeProfile) {
    SaveGold(0);
    for (int round = 0; round < 12; ++round) {
        const int before = user().gold;
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        while (child == 0) {
            SaveGold(user().gold + 1);
            if (user().gold == before + 1 && write(saved[1], "!", 1) != 1) _exit(1);
        }
        char signal;
        ASSERT_EQ(read(saved[0], &signal, 1), 1);
        usleep(round * 400);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(saved[0]);
        close(saved[1]);

        Restart();
        EXPECT_GT(user().gold, before);
    }
    EXPECT_THAT(log.problems, ElementsAre());
}

TEST_F(SaveTest, ADamagedSaveIsSetAsideAndItsBackupLoaded) {
    for (const std::string_view damage : {"", "not a profile"}) {
        SaveGold(1);
        SaveGold(2);
        Overwrite(DataMngr::saveFilePath(), damage);
        Restart();
        Restart();  // Nothing has been saved since.
        EXPECT_EQ(user().gold, 1);
        EXPECT_THAT(ui->shown, ElementsAre());
    }
    EXPECT_EQ(Files::Read(folder.path() / "user_preference.bin.damaged-2"), "not a profile");
}

TEST_F(SaveTest, WithoutAGoodBackupThePlayerIsToldAndGetsANewIdentity) {
    const std::string uuid = user().uuid;
    SaveGold(1);
    Overwrite(DataMngr::saveFilePath(), "?");
    Restart();
    EXPECT_THAT(ui->shown, ElementsAre("data"));
    EXPECT_EQ(user().gold, 10000);
    EXPECT_NE(user().uuid, uuid);
}

TEST_F(SaveTest, DeletingTheLocalDataTakesTheBackupToo) {
    SaveGold(1);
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
    Files::SetFaultInjector([](std::string_view) { return true; });

    std::vector<std::string> saves;
    for (int round = 0; round < 40; ++round) {
        std::string& bytes = saves.emplace_back(sound);
        bytes[Random::Range(0, static_cast<int>(bytes.size()))] ^= static_cast<char>(1 << round % 7);
    }
    for (const int64_t value : {int64_t{kIntMax}, int64_t{kIntMin}, int64_t{-1}, int64_t{0}, INT64_MAX}) {
        for (const int oneIn : {1, 2, 3, 4, 6, 9}) {
            Json profile = *Json::Parse(MessageCodec::DecodeMsg(sound));
            SetNumbers(profile, value, oneIn);
            saves.push_back(profile.Dump());
        }
    }
    for (const std::string& bytes : saves) {
        Overwrite(DataMngr::saveFilePath(), bytes);
        Restart();
        PlayAround();
        EXPECT_NE(DataMngr::LoadDataBytes(data->SaveDataToLocal()), nullptr);
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
