// What a tower or sprint result may say is bounded by the run that the server started: a result that this run cannot
// have had is refused on every path that takes one, and leaves the player's standing as it was.
#include <gmock/gmock.h>
#include <httplib.h>

#include "competitive/records/sprint_run.h"
#include "engine/base/temp_folder.h"
#include "engine/services/wall_clock.h"
#include "player/message_codec.h"
#include "server/game_server.h"

namespace Ostrevan::Server {
namespace {

constexpr double kMondayNoon = 1798459200;
constexpr double kWeek = 7 * 24 * 3600;
constexpr float kRaceSeconds = 30;

class ResultBounds : public testing::Test {
protected:
    ResultBounds() {
        WallClock::SetVirtual(kMondayNoon);
        const ServerRules rules{.towerFloors = 10,
                                .towerTiers = {{1, 5}, {2, 10}},
                                .sprintTiers = {{1, 0, {3, 4}, {{1, {30, 20, 10, 0, -5, -10}}}}, {2, 100, {5}, {}}}};
        server.emplace(ServerSettings{}, rules);
        EXPECT_EQ(server->Start({folder.path()}), std::nullopt);
    }
    ~ResultBounds() override { WallClock::UseMachine(); }

    // The reply, or the status of a refusal.
    Json Ask(const std::string& path, Json body, const Json::Members& more = {}) {
        for (const auto& [key, value] : more) body.Set(key, value);
        httplib::Client client(server->Address());
        const httplib::Result result =
            client.Post(path, MessageCodec::EncodeMsg(body.Dump()), std::string("application/json"));
        if (!result) return Json(0);
        return result->status == Reply::kOk ? Json::Parse(MessageCodec::DecodeMsg(result->body)).value()
                                            : Json(result->status);
    }
    Json Join(const std::string& name) {
        Json user = Json::Object({{"id", 0}, {"uuid", name + "-secret"}, {"name", name}});
        user.Set("id", *Json::Parse(Ask("/infiniteTower/get", user)["cert"].AsString()));
        return user;
    }
    static Json RaceReport(Json user, const Json& start, int rank, const SprintRun& run) {
        user.Set("cert", start["cert"]);
        user.Set("rank", rank);
        return Json::Object({{"player", user},
                             {"mapType", start["enemyData"].At(0)["mapType"]},
                             {"playData", SprintRunEncoder::EncodeToStr(run)}});
    }
    static SprintRun Race() { return SprintRun::MakeTestRun(20, kRaceSeconds, -1); }

    TempFolder folder;
    std::optional<GameServer> server;
};

// Both paths of a sprint result, the race's and the one without callers, hold a result to the race that was started:
// its places, its track, its length and a run as a race records it. Once refused, the race still takes its result,
// once.
TEST_F(ResultBounds, ASprintResultIsHeldToItsRaceOnBothPaths) {
    SprintRun longer = Race();  // More samples than the seconds it lasted.
    longer.progress.insert(longer.progress.begin(), 20, 0.f);
    SprintRun shorter = Race();
    shorter.progress.resize(5);
    SprintRun unfinished = Race();  // It says it reached the goal and never did.
    unfinished.progress.back() = 1.5f;
    SprintRun beyond = Race();
    beyond.progress[25] = 2.5f;
    SprintRun slower = SprintRun::MakeTestRun(20, kRaceSeconds + 60, -1);  // Longer than has passed since the start.

    for (const auto& [path, name] : {std::pair{"/sprint/result", "ann"}, {"/sprint/record/", "bob"}}) {
        const Json racer = Join(name);
        const Json race = Ask("/sprint/start", racer, {{"mapType", 3}});
        WallClock::Advance(kRaceSeconds);
        const struct {
            const char* kind;
            Json report;
        } cases[] = {
            {"a place below the last", RaceReport(racer, race, 7, Race())},
            {"a track of no tier",
             [&] {
                 Json report = RaceReport(racer, race, 1, Race());
                 report.Set("mapType", 99);
                 return report;
             }()},
            {"more samples than seconds", RaceReport(racer, race, 1, longer)},
            {"fewer samples than seconds", RaceReport(racer, race, 1, shorter)},
            {"a goal never reached", RaceReport(racer, race, 1, unfinished)},
            {"a sample beyond the goal", RaceReport(racer, race, 1, beyond)},
            {"longer than since the start", RaceReport(racer, race, 1, slower)},
        };
        for (const auto& [kind, report] : cases) EXPECT_EQ(Ask(path, report), Json(400)) << path << ": " << kind;

        EXPECT_EQ(Ask(path, RaceReport(racer, race, 1, Race()))["point"], Json(30)) << path;
        EXPECT_EQ(Ask(path, RaceReport(racer, race, 1, Race()))["point"], Json(30)) << path << ": sent again";
    }
}

// A loss is held to the floor that its run is on, as a won floor is.
TEST_F(ResultBounds, ATowerLossIsHeldToTheFloorItsRunIsOn) {
    const Json ann = Join("ann");
    const Json start = Ask("/infiniteTower/start", ann, {{"continue", 0}});
    WallClock::Advance(10);
    for (const int floor : {0, 2, 11, -1})
        EXPECT_EQ(Ask("/infiniteTower/end", ann, {{"cert", start["cert"]}, {"currentLevel", floor}}), Json(400))
            << floor;
    EXPECT_EQ(Ask("/infiniteTower/end", ann, {{"cert", start["cert"]}, {"currentLevel", 1}})["currentLevel"], Json(1));
    EXPECT_EQ(Ask("/infiniteTower/result", ann,
                  {{"cert", start["cert"]}, {"currentLevel", 1}, {"currentTime", 5}})["totalLevel"],
              Json(1))
        << "a lost run takes no result";
}

// A run started before the season turned has no result in the next one, and gives none to the season it began in.
TEST_F(ResultBounds, ARunOfTheLastSeasonTakesNoResult) {
    const Json ann = Join("ann");
    const Json climb = Ask("/infiniteTower/start", ann, {{"continue", 0}});
    const Json race = Ask("/sprint/start", ann, {{"mapType", 3}});
    WallClock::Advance(kWeek);

    EXPECT_EQ(Ask("/infiniteTower/result", ann, {{"cert", climb["cert"]}, {"currentLevel", 1}, {"currentTime", 12}}),
              Json(403));
    EXPECT_EQ(Ask("/sprint/result", RaceReport(ann, race, 1, Race())), Json(403));
    const Json tower = Ask("/infiniteTower/get", ann);
    EXPECT_EQ(tower["totalLevel"], Json(1));
    EXPECT_EQ(tower["pre_rank"], Json(0)) << "no floor was cleared last season";
    EXPECT_EQ(Ask("/sprint/get", ann)["pre_point"], Json(0)) << "the race went to no season";
}

}  // namespace
}  // namespace Ostrevan::Server
