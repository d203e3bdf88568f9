// Three players race the same track against one game server on loopback, each from a data folder of their own whose
// settings name that server: the later ones race the earlier ones' recorded runs as ghosts, and the sprint screen shows
// what the server made of each race.
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "battle/model/common/ingame_updater.h"
#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "core/tables/db_sprint_tier.h"
#include "drive/bot/fight.h"
#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/temp_folder.h"
#include "engine/ui/label.h"
#include "player/data_mngr.h"
#include "player/sprint.h"
#include "server/game_server.h"

namespace Ostrevan::Testing {
namespace {

using namespace Driving;

// From the title to a lobby that no tutorial covers, as the journeys go there.
constexpr std::string_view kToLobby = R"(wait-for TapToStart
tap TitleEnd
wait 2
tap Collect
wait 0.5
tap FirstWeek/Window/Body/Get
wait 2
tap Daily/Window/Body/Get
wait 2
tap Tutorial/Touch
wait-for Controls/Attack
key escape
wait 0.5
tap GiveUp
wait-for Ending/Buttons/Exit
wait 4
tap Ending/Buttons/Exit
wait-for LobbyBar
wait 1
tap Menu
wait 0.4
tap ToSettings
wait 0.4
tap ToRename
wait 0.4
tap Rename/Window/Body/Input)";

constexpr std::string_view kToSprint = R"(tap Free
wait-for NewName 2
tap Free
key escape
wait 0.5
key escape
wait 0.5
tap Lobby/PlayModes/0
wait 0.3
tap Lobby/PlayModes/1
wait-for Sprint/Body/Card 3
wait 0.5)";

constexpr std::string_view kBackToSprint = R"(wait-for Buttons/Exit 30
wait 3
tap Buttons/Exit
wait-for Sprint/Body/Card 20
wait 1)";

// The game server as players meet it: its own program beside this one, on a free port of the loopback, until the
// end of the test.
class ServerProgram {
public:
    explicit ServerProgram(const Path& dataFolder) {
        int out[2];
        if (pipe(out) != 0) return;
        std::string program = (Files::ProgramFolder() / "ostrevan-server").string();
        std::string folder = dataFolder.string();
        std::string listen = "127.0.0.1:0";
        std::string dataDirOption = "--data-dir", listenOption = "--listen";
        char* argv[] = {program.data(),      dataDirOption.data(), folder.data(),
                        listenOption.data(), listen.data(),        nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv, environ) != 0) _pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        // It names its address once it listens; a program that fails ends its output at once.
        constexpr std::string_view kListening = "Listening on ";
        char line[256] = {};
        FILE* output = fdopen(out[0], "r");
        if (output && std::fgets(line, sizeof line, output)) {
            const std::string_view text = StripTrailing(line);
            if (text.starts_with(kListening)) _address = text.substr(kListening.size());
        }
        _output = output;
    }
    ~ServerProgram() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
        if (_output) std::fclose(_output);
    }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    // Empty when it did not start.
    const std::string& address() const { return _address; }

private:
    static std::string_view StripTrailing(std::string_view text) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        return text;
    }

    pid_t _pid = 0;
    FILE* _output = nullptr;
    std::string _address;
};

class SprintRivals : public testing::Test {
protected:
    SprintRivals() { StartServer(0); }

    // On a port of its own, or else the one given.
    void StartServer(int port) {
        server.reset();
        server.emplace(Server::ServerSettings::Load(serverFolder.path()), Server::ServerRules::FromContent());
        EXPECT_EQ(server->Start({.dataFolder = serverFolder.path(), .port = port}), std::nullopt);
        address = server->Address();
    }
    // The server's own program in place of the one in this process. It keeps the machine's time, so that races are
    // played no faster than it sees time pass.
    void StartServerProgram() {
        server.reset();
        program.emplace(serverFolder.path());
        address = program->address();
        ASSERT_FALSE(address.empty()) << "ostrevan-server did not start";
    }
    void Launch(TempFolder& folder) {
        std::ofstream(folder.path() / "settings.json") << FormatText(R"({{"gameServer": "{0}"}})", address);
        DriveOptions options{.game = {.dataFolder = folder.path()}};
        options.clock += 3600.0 * static_cast<double>(races.size());
        driver.emplace(options, output);
    }

    struct Rival {
        uint64_t id = 0;
        float goalInTime = 0;
    };
    struct Race {
        uint64_t id = 0;
        // The opponents that the server sent, in its order, and the end times of the ghosts by lane.
        std::vector<Rival> rivals;
        std::vector<float> laneEndTimes;
    };

    void Run(std::string_view lines) {
        for (std::string_view line : Split(lines, '\n')) driver->RunLine(line);
    }
    // A player of that folder, named so, on the sprint screen.
    void ToTheSprint(TempFolder& folder, std::string_view name) {
        Launch(folder);
        Run(kToLobby);
        driver->RunLine(fmt::format("type {}", name));
        Run(kToSprint);
    }
    int ServerPort() const { return std::stoi(server->Address().substr(server->Address().rfind(':') + 1)); }
    // A new player named `name` races once; `check` looks at the sprint screen afterwards. Each player comes an hour
    // after the one before, so that the server tells their runs apart by time.
    Race RaceOnce(TempFolder& folder, const std::string& name, const std::function<void()>& check = {}) {
        ToTheSprint(folder, name);
        driver->RunLine("tap Sprint/Body/Play/Button");

        Race race;
        Ingame::Model::ModelHandlerImpl& battle = AwaitBattle(*driver);
        const Ingame::Model::SprinterMngr& sprinters = *battle.GetMngrs().sprinterMngr;
        for (int lane = 0; lane < 6; ++lane) race.laneEndTimes.push_back(sprinters.GetEndTime(lane));
        for (const Sprint_Data& rival : CurrentUser()->sprint.GetEnemyData()) {
            race.rivals.push_back({rival.player ? rival.player->id : 0, static_cast<float>(rival.goalInTime)});
        }
        EXPECT_EQ(Fight(*driver, {.afterStep = KeepPaceWithTheServer()}).win, true) << name;
        race.id = CurrentUser()->id;
        Run(kBackToSprint);
        if (check) check();
        driver->Finish();
        driver.reset();
        races.push_back(race);
        return race;
    }
    // The server takes no run that lasted longer than the time it saw pass since the race's start, so against its
    // program the race's steps wait for the machine's clock.
    std::function<void(Ingame::Model::ModelHandlerImpl&)> KeepPaceWithTheServer() const {
        if (!program) return {};
        return [start = std::chrono::steady_clock::now(), steps = 0](Ingame::Model::ModelHandlerImpl&) mutable {
            const auto raced = std::chrono::duration<float>(++steps * Ingame::Model::IngameUpdater::PhyUpdateInterval);
            std::this_thread::sleep_until(start +
                                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(raced));
        };
    }
    std::string TextOf(std::string_view tail) const { return driver->FindNode(tail).GetComponent<Label>()->text(); }
    bool Shows(std::string_view tail) const {
        const std::vector<Node*> nodes = driver->FindNodes(tail);
        return !nodes.empty() && nodes.front()->IsActiveInTree();
    }

    TempFolder serverFolder, ann, bob, cid;
    std::optional<Server::GameServer> server;
    std::optional<ServerProgram> program;
    std::string address;
    std::ostringstream output;
    std::optional<Driver> driver;
    std::vector<Race> races;
};

// Against the server's own program, as players on one machine would race.
TEST_F(SprintRivals, TheThirdRacesTheFirstTwoAndSeesThePointsAndTheTier) {
    StartServerProgram();
    const Race first = RaceOnce(ann, "Ann");
    const Race second = RaceOnce(bob, "Bob");
    ASSERT_EQ(second.rivals.size(), 5u);
    EXPECT_EQ(second.rivals[0].id, first.id);

    int pointsAfter = 0;
    const Race third = RaceOnce(cid, "Cid", [&] {
        const User& user = *CurrentUser();
        pointsAfter = user.sprint.point;
        const int tier = user.sprint.tier();
        // A tier-up follows the points, and only when they reach a new tier.
        EXPECT_EQ(Shows("TierUp/Window"), tier > DbSprintTier::instance()->GetTierIdMin());
        if (Shows("TierUp/Window")) {
            EXPECT_EQ(TextOf("TierUp/Window/Body/Message"),
                      FormatText("You have reached {0}!",
                                 DbSprintTier::instance()->GetLocalStr(tier, DbSprintTier_Local::name)));
            Run("tap TierUp/Window/Body/Ok\nwait 0.5");
        }
        Run("tap Ways/ToHistory\nwait 1");
        EXPECT_EQ(TextOf("Grid/Race/Points"), FormatNumber(pointsAfter, "N0"));
        EXPECT_EQ(TextOf("Grid/Race/Change"),
                  pointsAfter > 0 ? FormatText("[42F43E](+{0})[-]", pointsAfter) : std::string());
        EXPECT_EQ(TextOf("Card/Points/Value"), FormatNumber(pointsAfter, "N0"));
    });
    // The latest runs on the track come first, and the ghosts take the lanes in that order: each lane runs its
    // rival's finish.
    ASSERT_EQ(third.rivals.size(), 5u);
    EXPECT_EQ(third.rivals[0].id, second.id);
    EXPECT_EQ(third.rivals[1].id, first.id);
    for (int lane : {0, 1}) EXPECT_NEAR(third.laneEndTimes[lane], third.rivals[lane].goalInTime, 1) << lane;
    EXPECT_NE(first.id, second.id);
    EXPECT_NE(second.id, third.id);
}

// The server stops while the player asks for a race: the network dialog says so, nothing is paid, and the same tap
// once the server is back starts the race and pays its energy once.
TEST_F(SprintRivals, ARaceAskedOfAStoppedServerCostsNothingAndATryLaterStartsIt) {
    ToTheSprint(ann, "Ann");
    const int energy = CurrentUser()->GetCurrentEnergy();
    const int port = ServerPort();
    server.reset();

    Run("tap Sprint/Body/Play/Button\nwait-for NetworkError/Window 30");
    EXPECT_EQ(TextOf("NetworkError/Window/Body/Message"),
              "The network can’t be reached. Please check your connection.");
    EXPECT_EQ(CurrentUser()->GetCurrentEnergy(), energy);
    EXPECT_FALSE(Shows("Matching/Window"));
    Run("key escape\nwait 0.5");

    StartServer(port);
    Run("tap Sprint/Body/Play/Button");
    AwaitBattle(*driver);
    EXPECT_EQ(CurrentUser()->GetCurrentEnergy(), energy - 5);
    EXPECT_EQ(Fight(*driver, {}).win, true);
    Run(kBackToSprint);
    EXPECT_EQ(CurrentUser()->GetCurrentEnergy(), energy - 5);
    EXPECT_EQ(CurrentUser()->sprint.histories.size(), 1u);
}

// The server stops during the race: the result waits behind the retry dialog, and once the server is back the try
// again reports it, so that the race is counted once and its energy was paid once.
TEST_F(SprintRivals, ARaceFinishedWhileTheServerIsDownIsReportedOnceItIsBack) {
    ToTheSprint(ann, "Ann");
    const int energy = CurrentUser()->GetCurrentEnergy();
    const int port = ServerPort();
    Run("tap Sprint/Body/Play/Button");
    AwaitBattle(*driver);
    server.reset();
    EXPECT_EQ(Fight(*driver, {}).win, true);
    Run("wait-for NetworkFailRetry/Window 30");
    EXPECT_EQ(TextOf("NetworkFailRetry/Window/Body/Message"), "The server can’t be reached. Try again?");

    StartServer(port);
    Run("tap NetworkFailRetry/Window/Body/Buttons/Confirm");
    Run(kBackToSprint);
    const User& user = *CurrentUser();
    EXPECT_EQ(user.GetCurrentEnergy(), energy - 5);
    ASSERT_EQ(user.sprint.histories.size(), 1u);
    const int points = user.sprint.point;
    EXPECT_GT(points, 0);
    if (Shows("TierUp/Window")) Run("tap TierUp/Window/Body/Ok\nwait 0.5");
    Run("key escape\nwait 0.5\ntap Lobby/PlayModes/0\nwait 0.3\ntap Lobby/PlayModes/1\nwait-for Sprint/Body/Card 3");
    EXPECT_EQ(CurrentUser()->sprint.point, points);
    EXPECT_EQ(CurrentUser()->sprint.histories.size(), 1u);
}

// The season ends on the server's clock: the screen shows the time to the next one and starts no race; the next season
// brings the last one's reward, which is taken once, and the tier-up, which has been seen, does not come again.
TEST_F(SprintRivals, TheSeasonTurnsOnTheServersClockAndPaysOnce) {
    ToTheSprint(ann, "Ann");
    Run("tap Sprint/Body/Play/Button");
    AwaitBattle(*driver);
    EXPECT_EQ(Fight(*driver, {}).win, true);
    Run(kBackToSprint);
    User& user = *CurrentUser();
    const int points = user.sprint.point;
    if (Shows("TierUp/Window")) Run("tap TierUp/Window/Body/Ok\nwait 0.5");

    int rest = 0;
    ASSERT_TRUE(user.IsOnSprintSeason(rest));
    Run(FormatText("clock {0}\nwait 1.5", rest + 1));
    EXPECT_FALSE(Shows("Card/Season/Time"));
    Run("tap Sprint/Body/Play/Button\nwait-for OffSeason/Window 2");
    EXPECT_EQ(TextOf("OffSeason/Window/Body/TimedMessage"), "The season is over. The next one begins in:");
    EXPECT_TRUE(Shows("OffSeason/Window/Body/RestTime"));
    EXPECT_FALSE(Shows("Screens/Sprint"));
    EXPECT_EQ(user.sprint.histories.size(), 1u);
    Run("key escape\nwait 0.5");

    ASSERT_FALSE(user.IsOnSprintSeason(rest));
    Run(FormatText("clock {0}\nwait 0.5", rest + 1));
    Run("tap Lobby/PlayModes/0\nwait 0.3\ntap Lobby/PlayModes/1\nwait-for Sprint/Body/Card 3\nwait 0.5");
    EXPECT_FALSE(Shows("TierUp/Window"));
    EXPECT_EQ(TextOf("Sprint/Body/Play/Button/Label"), "Claim reward");
    const DbSprintTier& tiers = *DbSprintTier::instance();
    const int lastTier = tiers.GetTierId(points);
    const int gems = user.gem;
    Run("tap Sprint/Body/Play/Button\nwait 0.5");
    EXPECT_EQ(TextOf("SeasonReward/Window/Body/Message"),
              FormatText("Last season you reached {0}.\nYour reward: {1} gems.",
                         tiers.GetLocalStr(lastTier, DbSprintTier_Local::name),
                         tiers.GetInt(lastTier, DbSprintTier_Int::seasonReward)));
    Run("tap SeasonReward/Window/Body/Ok\nwait 0.5");
    if (Shows("SeasonReward/Window")) Run("tap SeasonReward/Window/Body/Ok\nwait 0.5");
    EXPECT_FALSE(Shows("SeasonReward/Window"));
    const int granted = user.gem - gems;
    EXPECT_GE(granted, tiers.GetInt(lastTier, DbSprintTier_Int::seasonReward));
    EXPECT_EQ(TextOf("Sprint/Body/Play/Button/Label"), "Race!");

    // Once more into the screen: nothing is paid or shown again.
    Run("key escape\nwait 0.5\ntap Lobby/PlayModes/0\nwait 0.3\ntap Lobby/PlayModes/1\nwait-for Sprint/Body/Card "
        "3\nwait 0.5");
    EXPECT_EQ(user.gem - gems, granted);
    EXPECT_FALSE(Shows("TierUp/Window"));
    EXPECT_EQ(TextOf("Sprint/Body/Play/Button/Label"), "Race!");
    EXPECT_EQ(TextOf("Card/Points/Value"), "0");
}

// A race asked for after the next season has begun as well: the screen's dates tell no time to wait, so the server is
// asked and the screen opens again on the new season, with nothing paid.
TEST_F(SprintRivals, ARaceAskedForLongAfterTheSeasonsTurnFindsTheNewSeason) {
    ToTheSprint(ann, "Ann");
    User& user = *CurrentUser();
    int rest = 0;
    ASSERT_TRUE(user.IsOnSprintSeason(rest));
    Run(FormatText("clock {0}\nwait 1.5", rest + 3600));
    ASSERT_FALSE(user.IsOnSprintSeason(rest));
    ASSERT_EQ(rest, 0);
    const int energy = user.GetCurrentEnergy();

    Run("tap Sprint/Body/Play/Button\nwait-for Sprint/Body/Card 5\nwait 1");
    EXPECT_FALSE(Shows("OffSeason/Window"));
    EXPECT_TRUE(CurrentUser()->IsOnSprintSeason(rest));
    EXPECT_GT(rest, 0);
    EXPECT_EQ(CurrentUser()->GetCurrentEnergy(), energy);
    Run("tap Sprint/Body/Play/Button");
    AwaitBattle(*driver);
}

}  // namespace
}  // namespace Ostrevan::Testing
