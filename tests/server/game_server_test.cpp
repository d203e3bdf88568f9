/*
 * Runs a real game server on a temporary folder and talks to it over HTTP as the game's clients
 * do, covering tower climbs, sprint races, coupons and rewards. A player joins, starts a run or
 * race, and sends its result with the cert that the start handed out. Time is a virtual clock that
 * the tests push forward, since both the seasons and the checks on reported times depend on it.
 * Many tests send refused requests first and an honest one last, to show that the refusals left
 * the open run or race usable.
 */
#include "server/game_server.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "competitive/records/sprint_run.h"
#include "engine/base/temp_folder.h"
#include "engine/services/wall_clock.h"
#include "player/message_codec.h"

namespace Ostrevan::Server {
namespace {

// The Date header checked in the last test spells out this same instant.
constexpr double kMondayNoon = 1798459200;
// One step of this length carries the server into the next season, for the tower and the sprint
// alike.
constexpr double kWeek = 7 * 24 * 3600;

// Gives each test its own server, folder and clock. The helpers send what a client would send and
// move the clock by the time that the play is said to have taken, so a test that calls them must
// count those seconds too.
class GameServerTest : public testing::Test {
protected:
    GameServerTest() {
        WallClock::SetVirtual(kMondayNoon);
        Restart();
    }
    ~GameServerTest() override { WallClock::UseMachine(); }

    // Also serves as a server restart within a test: the folder stays, so whatever the new server
    // knows it has read from disk. It is a separate void function because ASSERT_EQ cannot be used
    // in a constructor.
    void Restart() {
        // The tests' numbers come from here. A tower climber is promoted past floor 5 of tier 1,
        // and a sprint in tier 1 runs on track 3 or 4 and pays 30, 20 or 10 points for the first
        // three ranks, down to -10 for the sixth.
        const ServerRules rules{.towerFloors = 10,
                                .towerTiers = {{1, 5}, {2, 10}},
                                .sprintTiers = {{1, 0, {3, 4}, {{1, {30, 20, 10, 0, -5, -10}}}}, {2, 100, {5}, {}}}};
        // The old server has to be gone before the new one opens the same folder.
        server.reset();
        server.emplace(ServerSettings{.coupons = {{"A&B", 7}}, .supportRewards = {{"ann", 25}}}, rules);
        ASSERT_EQ(server->Start({folder.path()}), std::nullopt);
    }

    // Opens a client of its own for each call, so several threads may post at once. Status 0 means
    // that no answer came at all.
    std::pair<int, std::string> Post(const std::string& path, const std::string& body, const char* type,
                                     httplib::Headers headers = {}) {
        httplib::Client client(server->Address());
        // Paths go out as written, so callers escape them themselves, as the coupon test does with
        // %26.
        client.set_url_encode(false);
        const httplib::Result result = client.Post(path, headers, body, type);
        return result ? std::pair(result->status, result->body) : std::pair(0, std::string());
    }
    // The reply, or the status of a refusal.
    Json Ask(const std::string& path, Json body, const Json::Members& more = {}) {
        // Members in more replace those of the same name in body, which is how a test swaps in a
        // wrong id or uuid.
        for (const auto& [key, value] : more) body.Set(key, value);
        const auto [status, reply] = Post(path, MessageCodec::EncodeMsg(body.Dump()), "application/json");
        return status == Reply::kOk ? Json::Parse(MessageCodec::DecodeMsg(reply)).value() : Json(status);
    }
    // Id 0 asks the server for an identity, and the cert of the answer is the new id as text. The
    // uuid ends in "secret" so that tests can search answers and files for it.
    Json Join(const std::string& name) {
        Json user = Json::Object({{"id", 0}, {"uuid", name + "-secret"}, {"name", name}});
        user.Set("id", *Json::Parse(Ask("/infiniteTower/get", user)["cert"].AsString()));
        return user;
    }
    // Plays one floor in ten seconds. What was sent stays in lastResult, so a test can send the
    // very same result again.
    Json PlayFloor(const Json& user, bool continues, bool wins) {
        const Json start = Ask("/infiniteTower/start", user, {{"continue", int{continues}}});
        lastResult = {{"cert", start["cert"]},
                      {"currentLevel", start["currentLevel"]},
                      {"currentTime", start["currentTime"].AsInt() + 10}};
        WallClock::Advance(10);
        return Ask(wins ? "/infiniteTower/result" : "/infiniteTower/end", user, lastResult);
    }
    // Builds the report of a race without sending it, yet moves the clock 30 seconds at each call,
    // even for a report that will be refused. The track is read from the first opponent, as the
    // server may have chosen another than was asked for.
    Json RaceReport(Json user, const Json& start, int rank) {
        user.Set("cert", start["cert"]);
        user.Set("rank", rank);
        WallClock::Advance(30);  // The length of the run.
        return Json::Object({{"player", user}, {"mapType", start["enemyData"].At(0)["mapType"]}, {"playData", run}});
    }

    // Declared before the server so that it is destroyed after it: the folder outlives the server
    // that writes there.
    TempFolder folder;
    std::optional<GameServer> server;
    Json::Members lastResult;
    const std::string run = SprintRunEncoder::EncodeToStr(SprintRun::MakeTestRun(20, 30, -1));
};

TEST_F(GameServerTest, ATowerRunKeepsItsCheckpointOverARestartAndIsRewardedNextSeason) {
    const Json ann = Join("ann");
    for (int floor = 1; floor <= 7; ++floor) PlayFloor(ann, floor > 1, true);
    // Seven floors won leave the climb at floor 8; counting the repeated result would make it 9.
    EXPECT_EQ(Ask("/infiniteTower/result", ann, lastResult)["totalLevel"], Json(8)) << "sent twice, it counts once";
    PlayFloor(ann, true, false);
    Restart();
    const Json resumed = Ask("/infiniteTower/start", ann, {{"continue", 0}});
    // The lost run falls back to the checkpoint after floor 5: floor 6, with the 50 seconds of
    // five floors. The season's best keeps all seven floors, hence 70.
    EXPECT_EQ(resumed["currentLevel"], Json(6));
    EXPECT_EQ(resumed["currentTime"], Json(50));
    EXPECT_EQ(resumed["totalTime"], Json(70));

    WallClock::Advance(kWeek);
    const Json next = Ask("/infiniteTower/get", ann);
    EXPECT_EQ(next["pre_seasonNum"].AsInt(), resumed["pre_seasonNum"].AsInt() + 1);
    EXPECT_GT(next["pre_rank"].AsInt(), 0);
    // The old season is told with the tier it was played in. The new one starts in tier 2, back at
    // floor 1.
    EXPECT_EQ(std::tuple(next["pre_tier"].AsInt(), next["tier"].AsInt(), next["totalLevel"].AsInt()),
              std::tuple(1, 2, 1));
    EXPECT_EQ(next["members"].Size(), 20u);
}

TEST_F(GameServerTest, TheSeasonsTurnRanksAndPromotesEachPlayerOnceHoweverManyClientsAskAtOnce) {
    const Json ann = Join("ann");
    const Json bob = Join("bob");
    for (int floor = 1; floor <= 7; ++floor) PlayFloor(ann, floor > 1, true);
    for (int floor = 1; floor <= 2; ++floor) PlayFloor(bob, floor > 1, true);
    WallClock::Advance(kWeek);

    // Both players' clients ask at the turn, each more than once and by more than one path.
    const std::pair<const Json*, const char*> asks[] = {{&ann, "/infiniteTower/get"},   {&bob, "/infiniteTower/get"},
                                                        {&ann, "/infiniteTower/start"}, {&ann, "/infiniteTower/get"},
                                                        {&bob, "/infiniteTower/get"},   {&bob, "/infiniteTower/start"}};
    // Sized beforehand, so each thread writes only its own element and needs no lock; the answers
    // are read after all threads have been joined.
    std::vector<Json> answers(std::size(asks));
    std::vector<std::thread> clients;
    for (size_t index = 0; index < std::size(asks); ++index) {
        clients.emplace_back([&, index] {
            answers[index] = Ask(asks[index].second, *asks[index].first, {{"continue", 0}});
        });
    }
    for (std::thread& client : clients) client.join();

    // Only what the season's turn decides is compared. Each early answer has to match what a later
    // request shows, so a second ranking or promotion in between would be seen.
    const auto standing = [](const Json& answer) {
        return std::tuple(answer["pre_seasonNum"], answer["pre_tier"], answer["pre_rank"], answer["tier"]);
    };
    const auto annNow = standing(Ask("/infiniteTower/get", ann));
    const auto bobNow = standing(Ask("/infiniteTower/get", bob));
    for (size_t index = 0; index < std::size(asks); ++index)
        EXPECT_EQ(standing(answers[index]), asks[index].first == &ann ? annNow : bobNow) << index;
    EXPECT_EQ(std::get<1>(annNow), Json(1));
    EXPECT_EQ(std::get<3>(annNow), Json(2)) << "promoted once, past the tier's floor";
    EXPECT_EQ(std::get<3>(bobNow), Json(1));
    EXPECT_GT(std::get<2>(annNow).AsInt(), 0);
    // Ann won seven floors and Bob two, so his rank number must be the higher one.
    EXPECT_GT(std::get<2>(bobNow).AsInt(), std::get<2>(annNow).AsInt());

    // Each is one member of one league of the new season.
    const Json league = Ask("/infiniteTower/get", bob);
    int seats = 0;
    // Ann has moved up to tier 2, so Bob's league should hold him once and her not at all.
    for (const Json& member : league["members"].Elements())
        seats += member["id"] == bob["id"] || member["id"] == ann["id"];
    EXPECT_EQ(seats, 1);
    EXPECT_EQ(league["members"].Size(), 20u);
}

TEST_F(GameServerTest, RacesUseStoredRunsFirstAndAnUnreportedOneIsLost) {
    const Json ann = Join("ann");
    const Json report = RaceReport(ann, Ask("/sprint/start", ann, {{"mapType", 4}}), 1);
    // Both sends carry the same cert, so the second is answered with the same 30 points rather
    // than 60.
    for (int sent = 0; sent < 2; ++sent) EXPECT_EQ(Ask("/sprint/result", report)["point"], Json(30));

    const Json start = Ask("/sprint/start", Join("bob"), {{"mapType", 4}});
    // Ann's reported run is the only stored one on this track and comes first; the other opponents
    // still need runs that can be decoded.
    EXPECT_EQ(start["enemyData"].At(0)["playData"].AsString(), run);
    std::set<uint64_t> ids;
    for (const Json& enemy : start["enemyData"].Elements()) {
        ids.insert(enemy["player"]["id"].AsUInt64());
        EXPECT_FALSE(SprintRunEncoder::DecodeFromStr(enemy["playData"].AsString()).progress.empty());
    }
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_THAT(start.Dump(), testing::Not(testing::AnyOf(testing::HasSubstr("secret"), testing::HasSubstr("uuid"))));

    // Track 99 is not in the tier, so the race is put on track 3. It is never reported: the next
    // request counts it as a last place, and 30 - 10 leaves 20.
    EXPECT_EQ(Ask("/sprint/start", ann, {{"mapType", 99}})["enemyData"].At(0)["mapType"], Json(3));
    EXPECT_EQ(Ask("/sprint/get", ann)["point"], Json(20));
    WallClock::Advance(kWeek);
    const Json mine = Ask("/sprint/get", ann)["rankers"].At(0);
    EXPECT_EQ(std::tuple(mine["id"], mine["pre_point"], mine["point"]), std::tuple(ann["id"], Json(20), Json(0)));
}

TEST_F(GameServerTest, ForgedAndMalformedRequestsAreRefused) {
    const Json ann = Join("ann");
    EXPECT_EQ(Join("ann")["id"], ann["id"]);
    // An id that the server has not met is taken over with the uuid sent along. From then on 42
    // belongs to that uuid, so Ann's claim to it below gets 403.
    EXPECT_EQ(Ask("/sprint/get", ann, {{"id", 42}, {"uuid", "moved'; --"}})["cert"], Json("42"));

    const Json start = Ask("/infiniteTower/start", ann, {{"continue", 0}});
    const Json race = Ask("/sprint/start", ann, {{"mapType", 3}});
    // The requests are sent while this list is built, in the order written. 403 answers a wrong
    // identity or cert, 400 a value or form that cannot be, 413 a body that is too large and 404
    // an unknown path.
    const std::pair<Json, int> cases[] = {
        {Ask("/infiniteTower/get", ann, {{"uuid", "other"}}), 403},
        {Ask("/sprint/start", ann, {{"id", 42}, {"mapType", 3}}), 403},
        {Ask("/infiniteTower/result", ann, {{"cert", ""}}), 403},
        {Ask("/infiniteTower/result", ann, {{"cert", race["cert"]}}), 403},
        {Ask("/infiniteTower/result", ann, {{"cert", start["cert"]}, {"currentLevel", 9}, {"currentTime", 5}}), 400},
        {Ask("/sprint/result", RaceReport(ann, race, 7)), 400},
        {Ask("/sprint/result", RaceReport(ann, race, 1), {{"playData", "AAAA"}}), 400},
        {Ask("/sprint/get", ann, {{"id", -1}}), 400},
        {Ask("/sprint/get", ann, {{"name", std::string(100, 'x')}}), 400},
        {Ask("/sprint/get", ann, {{"cards", *Json::Parse(R"([{"a": [[[[[[[1]]]]]]]}])")}}), 400},
        {Ask("/sprint/get", Json::List()), 400},
        {Post("/sprint/get", "\xFF{", "application/json").first, 400},
        {Post("/sprint/get", std::string(70000, 'A'), "application/json").first, 413},
        {Post("/nowhere", "", "application/json").first, 404},
    };
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(cases[index].first.AsInt(), cases[index].second) << index;

    // The server is shut down first, so the file is read as it was left behind. It must not hold a
    // uuid in plain text.
    server.reset();
    EXPECT_THAT(*Files::Read(folder.path() / "server.db"), testing::Not(testing::HasSubstr("secret")));
}

// A climb as the server keeps it: where the run stands and the season's best.
std::tuple<Json, Json, Json, Json> Climb(const Json& league) {
    return {league["currentLevel"], league["currentTime"], league["totalLevel"], league["totalTime"]};
}

TEST_F(GameServerTest, ForgedReplayedAndMalformedTowerRequestsLeaveTheClimbAsItWas) {
    const Json ann = Join("ann");
    const Json bob = Join("bob");
    for (int floor = 1; floor <= 3; ++floor) PlayFloor(ann, floor > 1, true);
    // The result of floor 3, already counted, is kept for the replays below.
    const Json::Members spent = lastResult;
    const Json open = Ask("/infiniteTower/start", ann, {{"continue", 1}});
    WallClock::Advance(10);
    // The honest result: three floors at ten seconds make 30, and the ten that have just passed
    // make 40. It is sent only at the end.
    const Json::Members result = {{"cert", open["cert"]}, {"currentLevel", 4}, {"currentTime", 40}};
    Json asBob = bob;
    asBob.Set("uuid", ann["uuid"]);
    // Taken after the start, so it describes the climb with floor 4 still open.
    const auto before = Climb(Ask("/infiniteTower/get", ann));
    const auto bobBefore = Climb(Ask("/infiniteTower/get", bob));

    const struct {
        const char* kind;
        Json reply;
        Json refusal;  // Null where the server answers with the climb as it stands.
    } cases[] = {
        {"forged: another's id with one's own uuid", Ask("/infiniteTower/result", asBob, result), Json(403)},
        {"forged: the run of another", Ask("/infiniteTower/result", bob, result), Json(403)},
        {"forged: a start for another", Ask("/infiniteTower/start", asBob, {{"continue", 1}}), Json(403)},
        {"forged: a made-up cert", Ask("/infiniteTower/end", ann, {{"cert", "0123456789abcdef"}}), Json(403)},
        {"replayed: the last floor's result", Ask("/infiniteTower/result", ann, spent), Json()},
        {"replayed: the last floor as a loss", Ask("/infiniteTower/end", ann, spent), Json()},
        {"malformed: a floor the run is not on",
         Ask("/infiniteTower/result", ann, {{"cert", open["cert"]}, {"currentLevel", 9}, {"currentTime", 40}}),
         Json(400)},
        {"malformed: a time before the start",
         Ask("/infiniteTower/result", ann, {{"cert", open["cert"]}, {"currentLevel", 4}, {"currentTime", -5}}),
         Json(400)},
        {"malformed: no continue flag", Ask("/infiniteTower/start", ann, {{"continue", "yes"}}), Json(400)},
        {"malformed: not JSON", Json(Post("/infiniteTower/result", "{\"cert\":", "application/json").first), Json(400)},
    };
    // A replay is not an error, since a client may repeat a result whose answer it lost. It gets
    // the unchanged climb, whereas the other cases get a bare status.
    for (const auto& [kind, reply, refusal] : cases) {
        if (refusal.IsNull()) {
            EXPECT_EQ(Climb(reply), before) << kind;
        } else {
            EXPECT_EQ(reply, refusal) << kind;
        }
    }
    EXPECT_EQ(Climb(Ask("/infiniteTower/get", ann)), before);
    EXPECT_EQ(Climb(Ask("/infiniteTower/get", bob)), bobBefore);
    EXPECT_EQ(Ask("/infiniteTower/result", ann, result)["totalLevel"], Json(5)) << "the open run is still the player's";
}

// A result is taken only from the player whose race it is, for the track that race was started on, and once: what is
// refused, or sent again, changes no one's points.
TEST_F(GameServerTest, SprintResultsOfAnotherRaceOrSentAgainChangeNothing) {
    const Json ann = Join("ann");
    const Json bob = Join("bob");
    const Json annRace = Ask("/sprint/start", ann, {{"mapType", 3}});
    const Json bobRace = Ask("/sprint/start", bob, {{"mapType", 3}});

    Json forged = RaceReport(bob, annRace, 1);
    EXPECT_EQ(Ask("/sprint/result", forged), Json(403));
    Json otherTrack = RaceReport(ann, annRace, 1);
    otherTrack.Set("mapType", 4);
    EXPECT_EQ(Ask("/sprint/result", otherTrack), Json(400));
    // A copy of Bob's real race keeps the opponents, from which RaceReport reads the track; only
    // the cert is wrong.
    Json neverStarted = bobRace;
    neverStarted.Set("cert", "never-issued");
    EXPECT_EQ(Ask("/sprint/result", RaceReport(bob, neverStarted, 1)), Json(403));

    EXPECT_EQ(Ask("/sprint/result", RaceReport(ann, annRace, 2))["point"], Json(20));
    // The same race with a better rank: neither replacing the 20 points by 30 nor adding to them
    // is allowed.
    EXPECT_EQ(Ask("/sprint/result", RaceReport(ann, annRace, 1))["point"], Json(20));
    EXPECT_EQ(Ask("/sprint/get", ann)["point"], Json(20));
    EXPECT_EQ(Ask("/sprint/result", RaceReport(bob, bobRace, 3))["point"], Json(10));
}

// What one player sends to prove who they are never reaches another: not in the ranking, not in a race's ghosts, not
// in the answer to a result.
TEST_F(GameServerTest, NoSprintAnswerCarriesAnotherPlayersUuidOrCert) {
    const Json ann = Join("ann");
    const Json annRace = Ask("/sprint/start", ann, {{"mapType", 3}});
    ASSERT_EQ(Ask("/sprint/result", RaceReport(ann, annRace, 1))["point"], Json(30));
    const Json bob = Join("bob");
    const Json bobRace = Ask("/sprint/start", bob, {{"mapType", 3}});
    // Without Ann among the opponents, the search for her secrets would pass without having tested
    // anything.
    ASSERT_EQ(bobRace["enemyData"].At(0)["player"]["id"], ann["id"]);

    const Json result = Ask("/sprint/result", RaceReport(bob, bobRace, 2));
    for (const Json& answer : {bobRace, result, Ask("/sprint/get", bob)}) {
        const std::string text = answer.Dump();
        // Her name must be there, which shows that the answer does speak of her before her uuid
        // and cert are looked for.
        EXPECT_THAT(text, testing::HasSubstr("\"ann\""));
        for (const std::string& secret : {ann["uuid"].AsString(), annRace["cert"].AsString()})
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(secret)));
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("uuid")));
    }
}

TEST_F(GameServerTest, OthersSeeANameWithNoMoreMarksOnALetterThanAllowed) {
    std::string stacked = "Za";
    // U+0F74 is a combining vowel sign, so all fourteen pile up on the letter a. Three of them may
    // remain.
    for (int mark = 0; mark < 14; ++mark) stacked += "\u0F74";
    const Json ann = Join(stacked);
    const Json bob = Join("bob");
    std::vector<std::string> names;
    const Json league = Ask("/infiniteTower/get", bob);
    for (const Json& member : league["members"].Elements()) {
        // She is found by id, because the name shown differs from the one she sent.
        if (member["id"] == ann["id"]) names.push_back(member["name"].AsString());
    }
    EXPECT_THAT(names, testing::ElementsAre("Za\u0F74\u0F74\u0F74"));
}

TEST_F(GameServerTest, ResultsThatTheStartedRunCannotHaveHadAreRefused) {
    const Json ann = Join("ann");
    const Json start = Ask("/infiniteTower/start", ann, {{"continue", 0}});
    WallClock::Advance(10);
    // Ten seconds have passed, so 16 is too many and 0 too few, while 12 is still accepted below.
    // The value 1 << 40 has only zeros in its low 32 bits, so cutting it to an int would hide its
    // size.
    for (const int64_t time : {int64_t{2147483647}, int64_t{1} << 40, int64_t{16}, int64_t{0}}) {
        EXPECT_EQ(
            Ask("/infiniteTower/result", ann, {{"cert", start["cert"]}, {"currentLevel", 1}, {"currentTime", time}}),
            Json(400))
            << time;
    }
    EXPECT_EQ(Ask("/infiniteTower/result", ann,
                  {{"cert", start["cert"]}, {"currentLevel", 1}, {"currentTime", 12}})["totalTime"],
              Json(12));

    const Json race = Ask("/sprint/start", ann, {{"mapType", 3}});
    const std::string longRun = SprintRunEncoder::EncodeToStr(SprintRun::MakeTestRun(200, 250, -1));
    for (const int rank : {0, -1, 7, 2147483647})
        EXPECT_EQ(Ask("/sprint/result", RaceReport(ann, race, rank)), Json(400)) << rank;
    // The run claims 250 seconds, but only 150 have passed since the start: 30 for each of the
    // four refused ranks and 30 for this report.
    EXPECT_EQ(Ask("/sprint/result", RaceReport(ann, race, 1), {{"playData", longRun}}), Json(400));
    EXPECT_EQ(Ask("/sprint/result", RaceReport(ann, race, 1))["point"], Json(30));
}

TEST_F(GameServerTest, CouponsAndRewardsArePaidOnceAndTheDateIsTold) {
    const auto coupon = [this](const std::string& code, const std::string& player) {
        return Post("/PalunexGameData/CouponCheck.aspx?coupon=" + code, "", "text/plain", {{"X-Player", player}})
            .second;
    };
    // The answer is OK and the coupon's amount. Each player may use a code once, so Ann's second
    // try fails while Bob is still paid.
    EXPECT_EQ(coupon("A%26B", "ann"), "OK7");
    EXPECT_EQ(coupon("A%26B", "ann"), "ERR2");
    EXPECT_EQ(coupon("A%26B", "bob"), "OK7");
    // This is the code that would arrive if the escaped & had split the query.
    EXPECT_EQ(coupon("A", "ann"), "ERR1");
    // The first claim pays the reward of 25, and the second finds nothing left.
    for (const char* gems : {"25", "0"}) {
        EXPECT_EQ(
            Post("/PalunexGameData/GameReward.aspx", "idx=ann&gameid=1", "application/x-www-form-urlencoded").second,
            gems);
    }
    EXPECT_EQ(httplib::Client(server->Address()).Get("/")->get_header_value("Date"), "Mon, 28 Dec 2026 12:00:00 GMT");
}

}  // namespace
}  // namespace Ostrevan::Server
