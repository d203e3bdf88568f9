/*
 * Drives the profile's online operations over real HTTP: tower and sprint seasons, coupons,
 * support rewards, server time, and saves in the cloud slot. OnlineTest starts a game server
 * inside the test process and points the client at it, while FakeServer stands in where a test
 * needs a stalled, failing or senseless reply. Client tables and server rules are set up as a
 * pair, so points and rewards can be checked on both sides. An operation is started with a Done()
 * callback and finished by running frames until it has answered, and time passes by advancing the
 * virtual clock. CloudTest adds a sign-in and looks directly at the files that act as the cloud.
 */
#include <httplib.h>
#include <sys/stat.h>
#include <thread>
#include "competitive/records/sprint_run.h"
#include "core/tables/db_coupon_type.h"
#include "core/tables/db_encoder.h"
#include "core/tables/db_sprint_tier.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_stage_tower_tier.h"
#include "engine/base/content.h"
#include "engine/services/platform_services.h"
#include "engine/services/settings.h"
#include "engine/services/wall_clock.h"
#include "player/event_mngr.h"
#include "player/message_codec.h"
#include "player/player_fixture.h"
#include "server/game_server.h"

namespace Ostrevan::Testing {
namespace {

using testing::ElementsAre;

// Answers every request with whatever it was last told to.
class FakeServer {
public:
    FakeServer() {
        const auto answer = [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(_mutex);
            response.status = _status;
            // This is no HTTP date, so even a reply with status 200 gives GetNetworkTime nothing
            // to read.
            response.set_header("Date", "yesterday");
            response.set_content(_body, "text/plain");
        };
        _http.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
        address = fmt::format("http://127.0.0.1:{}", _http.bind_to_any_port("127.0.0.1"));
    }
    ~FakeServer() {
        // Stopping comes first, or the join would wait for a server that still listens. If
        // AnswerWith was never called there is no thread to join.
        _http.stop();
        if (_listener.joinable()) _listener.join();
    }

    // Until this is called, connections are taken and never answered.
    void AnswerWith(int status, std::string body) {
        {
            const std::lock_guard lock(_mutex);
            _status = status;
            _body = std::move(body);
        }
        // The first call starts the listener, and later calls only swap the reply.
        if (!_listener.joinable()) _listener = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }

    std::string address;

private:
    httplib::Server _http;
    std::thread _listener;
    std::mutex _mutex;
    int _status = 200;
    std::string _body;
};

// The real client against the real server.
class OnlineTest : public PlayerTest {
protected:
    static constexpr int kSeason = 7 * kDay;

    OnlineTest() {
        Rows<DbStageTower>("id,firstReward\n1,\n5,{'gold':55}");
        Rows<DbStageTowerTier>("id,reward_1,reward_2,reward_3,reward_4,reward_5,reward_6\n1,9,9,9,9,9,9");
        // rank1 and rank6 repeat the 30 and -10 of the server's sprintTiers below. The two must
        // change together, because the client works out a race that is given up by itself.
        Rows<DbSprintTier>("id,point,sprintType,seasonReward,chestId,chestCount1,rank1,rank6\n1,0,4,70,1,2,30,-10");
        Rows<DbStageSprint>("id,sprintType,mapType\n41,4,1\n42,4,2");

        Server::ServerSettings settings;
        // The first code holds characters that have a meaning in a web address, so it arrives
        // whole only if the client escapes it. The second names reward 2, for which the coupon
        // table of the test has no row.
        settings.coupons = {{"A&B=C+D#E FGHIJK", 1}, {"WITHOUT-A-REWARD", 2}};
        settings.supportRewards = {{user().UUID_SHORT(), 25}};
        settings.computerNames = {"Alder"};
        Server::ServerRules rules;
        rules.towerFloors = 10;
        rules.towerTiers = {{1, 5}, {2, 10}};
        rules.sprintTiers = {{1, 0, {1, 2}, {{1, {30, 0, 0, 0, 0, -10}}}}};
        rules.leaderCard = 101;
        rules.minionCards = {201, 203, 207, 209};
        server.emplace(settings, rules);
        // The server keeps its files in a folder of its own beside the client's.
        EXPECT_EQ(server->Start({folder.path() / "server"}), std::nullopt);
        UseServer(server->Address());
    }

    // One address serves for the game, the time and the publisher, so a test swaps all of them at
    // once.
    static void UseServer(const std::string& address) {
        for (const char* key : {"gameServer", "timeServer", "publisherServer"}) Settings::Set(key, address);
    }
    int StartFloor(bool isContinue) {
        data->InfiniteTowerStart(Done(), isContinue);
        // The number in the outcome is the floor that was started.
        return Await().number;
    }
    int StartRace() {
        data->SprintStart(Done());
        return Await().number;
    }

    const std::string run = SprintRunEncoder::EncodeToStr(SprintRun::MakeTestRun(20, 30, 0));
    std::optional<Server::GameServer> server;
};

TEST_F(OnlineTest, ATowerRunResumesAtItsCheckpointAndTheSeasonPays) {
    // Refused before the league check that follows, while the same start succeeds in the loop
    // after it.
    EXPECT_REFUSED(data->InfiniteTowerStart(Done(), false));
    EXPECT_SUCCEEDS(data->GetInfiniteTowerLeagueDataCheck(Done()));
    EXPECT_TRUE(data->VersionCheck(user().infiniteTower.app_version));
    for (int floor = 1; floor <= 7; ++floor) {
        // The first floor starts a new run and the later ones continue it, so the server counts up
        // from 1 to 7.
        ASSERT_EQ(StartFloor(floor > 1), floor);
        // Floor 5 is being fought but not yet won, so its first reward can't be taken.
        if (floor == 5) EXPECT_REFUSED(data->GetInfiniteTowerReward(5, Done()));
        WallClock::Advance(10);  // The floor's fight.
        // Floors 1 to 6 are won and the seventh is lost. Reporting a defeat still succeeds.
        EXPECT_SUCCEEDS(data->InfiniteTowerResult(floor < 7, floor, 10, false, Done()));
    }
    // Six won floors of 10 seconds make 60: the lost seventh adds no time.
    EXPECT_EQ(std::tuple(user().infiniteTower.totalLevel, user().infiniteTower.totalTime), std::tuple(7, 60));
    EXPECT_SUCCEEDS(data->GetInfiniteTowerReward(5, Done()));
    EXPECT_THAT(Queue(), ElementsAre("Gold 55"));
    EXPECT_REFUSED(data->GetInfiniteTowerReward(5, Done()));
    // A new run begins at floor 6, right behind the checkpoint at 5, and not at 1.
    EXPECT_EQ(StartFloor(false), 6);

    EXPECT_REFUSED(data->GetInfiniteTowerSeasonReward(Done()));
    WallClock::Advance(kSeason);
    // The floor was started in the season that has just ended, so its result comes too late.
    EXPECT_REFUSED(data->InfiniteTowerResult(true, 6, 10, false, Done()));
    EXPECT_SUCCEEDS(data->GetInfiniteTowerLeague(Done()));
    EXPECT_TRUE(user().CanInfiniteTowerTierUp());
    data->ClearPendingInfiniteTowerTierUp();
    EXPECT_FALSE(user().CanInfiniteTowerTierUp());
    EXPECT_SUCCEEDS(data->GetInfiniteTowerSeasonReward(Done()));
    // Every reward column of the tier row is 9, so the amount doesn't depend on the place reached.
    EXPECT_EQ(user().gem, 9);
    EXPECT_REFUSED(data->GetInfiniteTowerSeasonReward(Done()));
    EXPECT_THAT(log.problems, ElementsAre());
}

TEST_F(OnlineTest, ASprintRaceScoresAndTheSeasonPays) {
    EXPECT_SUCCEEDS(data->GetSprintLeagueDataCheck(Done()));
    const int stage = StartRace();
    // Tier 1 runs sprint type 4, and both stages of that type can be drawn.
    EXPECT_THAT(stage, testing::AnyOf(41, 42));
    EXPECT_EQ(user().sprint.GetEnemyData().size(), 5u);
    // Five opponents and the player make six places, so seventh is refused. The race stays open,
    // and a valid result is taken below.
    EXPECT_REFUSED(data->SprintResult(stage, run, 7, 30, true, Done()));

    data->MakeSprintReward(stage, true, 1);
    WallClock::Advance(30);  // The race.
    data->SprintResult(stage, run, 1, 30, true, Done());
    // First place earns the 30 points of rank1.
    EXPECT_EQ(Await().number, 30);
    EXPECT_THAT(Queue(), ElementsAre("Gold 600"));
    EXPECT_EQ(user().sprint.histories.back().data.front().id, user().id);

    // A race that is given up costs the same here and, later, at the server.
    StartRace();
    // Giving up is booked as sixth place without asking the server: 30 - 10 = 20. The league
    // fetched next gives the same 20, so both sides agree.
    data->SprintResult_NoServer();
    EXPECT_EQ(user().sprint.point, 20);
    EXPECT_SUCCEEDS(data->GetSprintLeague(Done()));
    EXPECT_EQ(std::tuple(user().sprint.point, user().sprint.histories.size()), std::tuple(20, 2u));

    WallClock::Advance(kSeason);
    EXPECT_SUCCEEDS(data->GetSprintLeague(Done()));
    EXPECT_SUCCEEDS(data->GetSprintSeasonReward(Done()));
    EXPECT_EQ(user().gem, 70);
    EXPECT_REFUSED(data->GetSprintSeasonReward(Done()));
    EXPECT_THAT(log.problems, ElementsAre());
}

TEST_F(OnlineTest, ARaceStartsOnlyOnAReplyThatCanBeRaced) {
    EXPECT_SUCCEEDS(data->GetSprintLeague(Done()));
    FakeServer fake;
    UseServer(fake.address);
    // The first reply has an empty cert. The second has one, but no stage of the tables has map
    // type 9.
    for (const char* reply : {R"({"cert": ""})", R"({"cert": "c", "enemyData": [{"mapTier": 1, "mapType": 9}]})"}) {
        fake.AnswerWith(200, reply);
        EXPECT_REFUSED(data->SprintStart(Done()));
    }
    // Sprint type 4 of tier 1 with map type 2 leads to stage 42. Six opponents are sent and five
    // are kept, and the unreadable playData doesn't stop the race.
    fake.AnswerWith(
        200, R"({"cert": "c", "enemyData": [{"mapTier": 1, "mapType": 2, "playData": "?"}, {}, {}, {}, {}, {}]})");
    EXPECT_EQ(StartRace(), 42);
    EXPECT_EQ(user().sprint.GetEnemyData().size(), 5u);
    EXPECT_EQ(user().sprint.histories.back().data.front().goalInTime, 0);
}

TEST_F(OnlineTest, CouponsAndTheSupportRewardAreGrantedOnce) {
    // The coupon table is written as an encoded file into the content folder instead of being
    // loaded as rows, so redeeming has to find and decode it.
    std::filesystem::create_directories(Content::Folder() / "DB");
    const std::string table = CsvDbUtil::FromPlainCsv(QuoteJsonCells("id,reward\n1,{'gem':5}"));
    Files::Replace(Content::Folder() / DbCouponType::instance()->GetClientFilePath(), DbEncoder::Encode(table));
    EXPECT_SUCCEEDS(data->RedeemCoupon("A&B=C+D#E FGHIJK", Done()));
    for (const char* code : {"A&B=C+D#E FGHIJK", "UNKNOWN-TO-ALL-0", "SHORT", "WITHOUT-A-REWARD"})
        EXPECT_REFUSED(data->RedeemCoupon(code, Done()));
    // In the order of the loop: already used, unknown, too short, and known to the server but
    // without a reward here.
    EXPECT_THAT(ui->shown, ElementsAre("3039", "3038", "3042", "3043"));

    std::vector<int> answers;
    const auto note = [&](int gems) { answers.push_back(gems); };
    for (int request = 0; request < 2; ++request) {
        data->ContactSupport(note);
        RunFrames(3);
    }
    // The coupon gave 5 and the first support request 25. The second request is answered with -1
    // and adds nothing.
    EXPECT_EQ(user().gem, 30);
    // One more than an int can hold: the amount is refused with -1 instead of wrapping around.
    data->ContactSupportHandler("2147483648", note);
    // The largest int is accepted, and adding it to the 30 gems stops at the limit.
    data->ContactSupportHandler("2147483647", note);
    EXPECT_THAT(answers, ElementsAre(25, -1, -1, kIntMax));
    EXPECT_EQ(user().gem, kIntMax);
}

TEST_F(OnlineTest, WithABadServerEachOperationFailsOnceAndChangesNothing) {
    // League data, a floor and a race are fetched while the real server answers, so the failures
    // below come from the bad servers and not from missing data.
    EXPECT_SUCCEEDS(data->GetInfiniteTowerLeague(Done()));
    EXPECT_SUCCEEDS(data->GetSprintLeague(Done()));
    StartFloor(false);
    const int stage = StartRace();

    const auto expectAllFail = [&](std::string_view how) {
        SCOPED_TRACE(how);
        EXPECT_REFUSED(data->GetInfiniteTowerLeague(Done()));
        EXPECT_REFUSED(data->InfiniteTowerStart(Done(), true));
        EXPECT_REFUSED(data->InfiniteTowerResult(true, 1, 10, true, Done()));
        EXPECT_REFUSED(data->GetSprintLeague(Done()));
        EXPECT_REFUSED(data->SprintStart(Done()));
        EXPECT_REFUSED(data->SprintResult(stage, run, 1, 30, true, Done()));
        EXPECT_REFUSED(data->RedeemCoupon("A&B=C+D#E FGHIJK", Done()));
        EXPECT_REFUSED(data->GetNetworkTime(Done(), false, 0));
        // Each failed operation must also have closed its request, or the count of open requests
        // would stay above zero.
        EXPECT_EQ(ui->requesting, 0);
        // Taking the messages empties the list, so the next round starts afresh.
        return ui->TakeShown();
    };
    // Eight operations fail but five messages appear, so some fail silently. The 3043 is the
    // coupon's.
    const auto networkErrors = ElementsAre("network", "network", "network", "3043", "network");
    {
        FakeServer fake;
        UseServer(fake.address);
        // The fake server takes connections without answering, so requests run into this limit. It
        // is short to keep the round quick, and goes back to 10 before real answers are expected.
        Settings::Set("requestTimeout", 0.05);
        EXPECT_THAT(expectAllFail("stalled"), networkErrors);
        Settings::Set("requestTimeout", 10);
        fake.AnswerWith(500, "OK1");
        EXPECT_THAT(expectAllFail("refusing"), ElementsAre("3028", "3028", "3028", "3043", "3028"));
        // This is not JSON, and the byte 0xff can't occur in UTF-8.
        fake.AnswerWith(200, "<html>\xff");
        expectAllFail("garbage");
    }
    // The fake server was destroyed with its block, so nothing listens at the address any more.
    EXPECT_THAT(expectAllFail("down"), networkErrors);

    UseServer(server->Address());
    WallClock::Advance(10);
    // The floor started before the failures can still be finished, and its time is 10: the results
    // that failed added nothing.
    EXPECT_SUCCEEDS(data->InfiniteTowerResult(true, 1, 10, false, Done()));
    EXPECT_EQ(user().infiniteTower.currentTime, 10);
}

TEST_F(OnlineTest, TheServersVersionAndDateAreRead) {
    for (const char* version : {"1.0.0", "1.0", "0.9.12.4"}) EXPECT_TRUE(data->VersionCheck(version));
    for (const char* version : {"0.0.0", "1.0.0.0", "1.x", ""}) EXPECT_FALSE(data->VersionCheck(version));
    EXPECT_THAT(ui->shown, ElementsAre("maintenance", "version", "network", "network"));

    EXPECT_THAT(EventMngr::instance()->GetDayOfWeekRewards(), ElementsAre());
    data->CheckEventTime();
    RunFrames(3);
    // The server runs on the same virtual clock, so the time it sends is still the start time.
    EXPECT_EQ(EventMngr::instance()->GetNetworkTime(), kStart);
}

class CloudTest : public OnlineTest {
protected:
    CloudTest() { EXPECT_SUCCEEDS(data->SocialLogin(Done())); }

    DataMngr::CloudDelegate CloudDone() {
        return [this, done = Done()](std::shared_ptr<User> profile, DataMngr::Action action) {
            // The action is kept before the outcome is reported, so a test can look at it after
            // waiting. It is set when the slot holds a profile the player may choose, and an empty
            // one replaces what an earlier call left.
            resolve = std::move(action);
            done(profile != nullptr);
        };
    }
    Path Slot() const { return folder.path() / "cloud/user_preference.bin"; }
    static int GoldIn(const Path& file) { return DataMngr::LoadDataBytes(Files::Read(file).value())->gold; }

    DataMngr::Action resolve;
};

TEST_F(CloudTest, ASaveIsLocalAtOnceAndThenReachesTheCloud) {
    user().gold = 1;
    data->SaveGame();
    // No frame has run yet: the local file is written within SaveGame, and the upload needs the
    // frames that follow.
    EXPECT_EQ(GoldIn(DataMngr::saveFilePath()), 1);
    RunFrames(8);
    EXPECT_EQ(GoldIn(Slot()), 1);

    user().gold = 2;
    data->SaveGame(true);
    // Saved with true, the new amount is not in the local file yet. The load that follows carries
    // it to the slot, so both sides agree and no choice is offered.
    EXPECT_EQ(GoldIn(DataMngr::saveFilePath()), 1);
    EXPECT_SUCCEEDS(data->LoadDataFromCloud(CloudDone(), true, true));
    EXPECT_FALSE(resolve);
    EXPECT_EQ(GoldIn(Slot()), 2);
}

TEST_F(CloudTest, ALostSaveComesBackFromTheCloudWithItsClock) {
    user().gold = 1;
    user().unixtimeOffset = 300;
    user().ApplyUnixtimeOffset();
    EXPECT_SUCCEEDS(data->SaveDataToCloud(CloudDone(), false));
    Files::Remove(DataMngr::saveFilePath());
    // The backup has to go as well, or the profile could come back without the cloud.
    Files::Remove(DataMngr::backupFilePath());
    Restart();
    // Restart loads the settings anew, so the addresses must be set again. The server itself
    // belongs to the fixture and has kept running.
    UseServer(server->Address());
    EXPECT_SUCCEEDS(data->SocialLogin(Done()));

    // The new profile differs from the one in the slot, so saving offers a choice instead of
    // overwriting, and the slot keeps its 1 gold.
    EXPECT_SUCCEEDS(data->SaveDataToCloud(CloudDone(), false));
    EXPECT_TRUE(resolve);
    EXPECT_EQ(GoldIn(Slot()), 1);

    EXPECT_SUCCEEDS(data->LoadDataFromCloud(CloudDone(), true, true));
    // Loading only offers the profile: the gold stays at the new player's 10000 until resolve() is
    // called.
    EXPECT_EQ(user().gold, 10000);
    // The player takes 40 seconds to choose, and the offset that is restored must still be the
    // saved 300.
    WallClock::Advance(40);
    resolve();
    EXPECT_EQ(std::tuple(user().gold, user().unixtimeOffset, GoldIn(DataMngr::saveFilePath())), std::tuple(1, 300, 1));
}

// Nothing but a whole profile is offered; a slot that holds none is told of, and the next save replaces it.
TEST_F(CloudTest, ADamagedOrEmptySlotIsToldOfAndReplacedByTheNextSave) {
    data->SaveGame();
    RunFrames(8);
    std::string sealed = MessageCodec::DecodeMsg(Files::Read(DataMngr::saveFilePath()).value());
    // The 7 is the length of "gold" with its quotes and colon, so this flips the lowest bit of the
    // character behind it, where a '1' becomes '0'. The message still decodes, but its content is
    // no longer what was sealed.
    sealed[sealed.find("\"gold\":") + 7] ^= 1;
    for (const std::string& damage :
         {std::string("damaged"), MessageCodec::EncodeMsg("{}"), MessageCodec::EncodeMsg(R"({"uuid":"other"})"),
          MessageCodec::EncodeMsg(sealed)}) {
        Files::Replace(Slot(), damage);
        user().gold = 1;
        EXPECT_SUCCEEDS(data->LoadDataFromCloud(CloudDone(), true, true));
        EXPECT_FALSE(resolve);
        EXPECT_EQ(user().gold, 1);
        // Without another call to save, the running game puts its own profile over the damaged
        // slot.
        RunFrames(8);
        EXPECT_EQ(GoldIn(Slot()), 1);

        // The same damage again, now met by a save instead of a load, which gives the second of
        // the two messages.
        Files::Replace(Slot(), damage);
        user().gold = 2;
        EXPECT_SUCCEEDS(data->SaveDataToCloud(CloudDone(), false));
        EXPECT_FALSE(resolve);
        EXPECT_EQ(GoldIn(Slot()), 2);
        EXPECT_THAT(ui->TakeShown(), ElementsAre("79505", "79505"));
        // A damaged slot keeps the player signed in, unlike a slot that can't be read at all.
        EXPECT_TRUE(data->SocialLogined());
    }
}

TEST_F(CloudTest, ASlotThatCannotBeReadIsAFailedRead) {
    const std::string before = Files::Read(Slot()).value_or("");
    Files::SetFaultInjector([](std::string_view operation) { return operation.starts_with("read"); });
    user().gold = 1;
    EXPECT_FAILS(data->SaveDataToCloud(CloudDone(), false));
    EXPECT_REFUSED(data->LoadDataFromCloud(CloudDone(), true, true));
    Files::SetFaultInjector(nullptr);
    // The local half of the save was written although the cloud half failed.
    EXPECT_EQ(GoldIn(DataMngr::saveFilePath()), 1);
    // A slot that can't be read may still hold a good profile, so it must not be replaced as a
    // damaged one is.
    EXPECT_EQ(Files::Read(Slot()).value_or(""), before);
    EXPECT_THAT(ui->shown, ElementsAre("3046"));
    EXPECT_FALSE(data->SocialLogined());
}

TEST_F(CloudTest, RecordsThatCannotBeReadAreLeftAsTheyAre) {
    const Path scores = folder.path() / "cloud/scores.json";
    Files::Remove(scores);
    // A pipe without a writer blocks whoever opens it to read, so the report has to fail without
    // opening it that way, and must not put a new file in its place.
    ASSERT_EQ(mkfifo(scores.c_str(), 0600), 0);
    EXPECT_FAILS(PlatformServices::Get().games->ReportScore("best", 5, Done()));
    EXPECT_EQ(std::filesystem::symlink_status(scores).type(), std::filesystem::file_type::fifo);
}

TEST_F(CloudTest, AnAchievementWaitsForTheNextSignIn) {
    data->SocialLogout();
    // A level takes 100 experience, so 900 lifts the player from level 1 to 10, the first level
    // with an achievement.
    Grant("{'exp':900}");
    data->LevelUpUserToCurrent(nullptr);
    // The achievement must survive the restart as not yet reported, because the sign-in below is
    // what sends it.
    Restart();
    EXPECT_FALSE(user().achievements.at(0).saved);
    EXPECT_SUCCEEDS(data->SocialLogin(Done()));
    EXPECT_EQ(std::tuple(user().achievements[0].id, user().achievements[0].saved), std::tuple("ten", true));
}

TEST_F(CloudTest, WithoutAProfileNothingIsWritten) {
    world.emplace();
    // The old manager went with the old world, so the pointer is replaced at once. GetUserData is
    // not called on the new one, which therefore has no profile.
    data = Node::Create("Data")->AddComponent<DataMngr>();
    EXPECT_FAILS(data->SaveDataToCloud(CloudDone(), false));
    EXPECT_FALSE(Files::Exists(DataMngr::saveFilePath()));
}

}  // namespace
}  // namespace Ostrevan::Testing
