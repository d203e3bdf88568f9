// The tower screen in the whole game while its server goes away and comes back.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "app/in_game.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "drive/bot/fight.h"
#include "engine/services/settings.h"

namespace Ostrevan::Outgame {
namespace {

// Nothing listens there.
constexpr std::string_view kStoppedServer = "http://127.0.0.1:9";
// Compared letter by letter with the label, the curly apostrophe included.
constexpr std::string_view kNetworkError = "The network can’t be reached. Please check your connection.";

// A server that dies in the middle of each answer: the request reaches the game server, which does its work, and the
// connection closes before the reply has come back.
class AnswerLosingServer {
public:
    explicit AnswerLosingServer(std::string_view gameServer)
        : _gamePort(std::stoi(std::string(gameServer.substr(gameServer.rfind(':') + 1)))) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system choose a free one, which `getsockname` reads back into the same
        // struct for the address handed to the game.
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        const bool listening = ::bind(_listener, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                               ::listen(_listener, 8) == 0 &&
                               ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        EXPECT_TRUE(listening);
        _address = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        // Started last, when the listener and the port that the thread reads are set.
        _thread = std::thread([this] { Serve(); });
    }
    // The shutdown wakes the thread from `accept`, which then fails and ends `Serve`. The socket
    // is closed only after the join, so the thread never uses a descriptor that is already gone.
    ~AnswerLosingServer() {
        ::shutdown(_listener, SHUT_RDWR);
        _thread.join();
        ::close(_listener);
    }
    const std::string& Address() const { return _address; }
    int Lost() const { return _lost; }

private:
    // Port and address go in network byte order, hence `htons` and `htonl`.
    static sockaddr_in Loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    // One whole message, headers and the body that they announce; empty when the other end goes first.
    static std::string ReadMessage(int socket) {
        // Without a limit, a silent peer would hold up `recv`, and with it the join in the
        // destructor, for good.
        const timeval patience{.tv_sec = 10, .tv_usec = 0};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string data;
        char buffer[4096];
        for (;;) {
            // A message may arrive in several pieces, so the whole of it is examined again after
            // each one until the blank line has come.
            const size_t headers = data.find("\r\n\r\n");
            if (headers != std::string::npos) {
                std::string head = data.substr(0, headers);
                // Header names may be written in either case, so a lowered copy is searched. The
                // `unsigned char` matters: `tolower` is undefined for negative values.
                std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
                const size_t length = head.find("content-length:");
                // "content-length:" has 15 characters, and `stoul` skips the space after it. With
                // the headers ending at 40 and a length of 5, the message is complete at 40 + 4 +
                // 5 = 49 bytes. Without this header the body counts as empty.
                const size_t body = length == std::string::npos ? 0 : std::stoul(head.substr(length + 15));
                if (data.size() >= headers + 4 + body) return data;
            }
            const ssize_t read = ::recv(socket, buffer, sizeof buffer, 0);
            // Zero means closed, a negative value an error or the end of the patience; the part
            // read so far is dropped.
            if (read <= 0) return {};
            data.append(buffer, static_cast<size_t>(read));
        }
    }
    // Serves one connection at a time and closes each without a reply to the game.
    void Serve() {
        for (;;) {
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) return;
            const std::string request = ReadMessage(client);
            const int game = ::socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in address = Loopback(_gamePort);
            // Counts an answer as lost only if the request was passed on whole and the game
            // server's full reply came back, which shows that its work was done. `MSG_NOSIGNAL`
            // turns a closed connection into a failed send instead of a signal that would end the
            // process.
            if (!request.empty() && ::connect(game, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                ::send(game, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()) &&
                !ReadMessage(game).empty())
                ++_lost;
            ::close(game);
            ::close(client);
        }
    }

    int _gamePort;
    int _listener = -1;
    std::string _address;
    // Counted on the serving thread and read by the test, hence atomic.
    std::atomic<int> _lost = 0;
    std::thread _thread;
};

class TowerScreen : public InGame {
protected:
    TowerScreen() {
        Launch();
        CurrentUser()->nameChanged = true;
        Run({"tap TitleEnd", "wait-for LobbyBar 5", "wait 1", "tap PlayModes/0", "wait 0.3", "tap PlayModes/2",
             "wait-for Tower/Body/Floors 5", "wait 1"});
        // Kept so that `RestartServer` can put it back.
        server = Settings::Get("gameServer").AsString();
    }
    // No process is stopped: the game is merely pointed at another address.
    void StopServer() { Settings::Set("gameServer", std::string(kStoppedServer)); }
    void RestartServer() { Settings::Set("gameServer", server); }
    static User& user() { return *CurrentUser(); }
    bool Shows(std::string_view path) { return FindShownWidget(*driver, output, path).has_value(); }

    std::string server;
};

// The server stopped, or dying in the middle of each answer after it has done the work asked for.
enum class Outage { Stopped, DiesMidAnswer };

// `TowerScreen` already brings the test base class, so only the parameter's interface is added;
// `TestWithParam` would bring that base a second time.
class TowerScreenOutage : public TowerScreen, public testing::WithParamInterface<Outage> {
protected:
    // Hides the function of the base rather than overriding it, which works because the tests call
    // it on this class.
    void StopServer() {
        if (GetParam() == Outage::Stopped) return TowerScreen::StopServer();
        // Made at the first outage and kept for the later one, so `Lost` counts across both.
        if (!dying) dying.emplace(server);
        Settings::Set("gameServer", dying->Address());
    }

    std::optional<AnswerLosingServer> dying;
};

INSTANTIATE_TEST_SUITE_P(Outages, TowerScreenOutage, testing::Values(Outage::Stopped, Outage::DiesMidAnswer),
                         [](const auto& info) { return info.param == Outage::Stopped ? "Stopped" : "DiesMidAnswer"; });

TEST_P(TowerScreenOutage, WithTheServerGoneAClimbCostsNothingAndARetryLaterCountsOnce) {
    const int energy = user().GetCurrentEnergy();
    StopServer();
    Run({"tap Play/Go", "wait 1"});
    EXPECT_EQ(Label("Error/Window/Body/Message"), kNetworkError);
    EXPECT_EQ(user().GetCurrentEnergy(), energy);
    // The second failed start, after the error is closed.
    Run({"key escape", "wait 0.3", "tap Play/Go", "wait 1"});
    EXPECT_EQ(user().GetCurrentEnergy(), energy) << "each failed start";

    RestartServer();
    Run({"key escape", "wait 0.3", "tap Play/Go", "wait-for Controls/Attack 20"});
    // Three starts were asked for, but the price of 5 is paid once.
    EXPECT_EQ(user().GetCurrentEnergy(), energy - 5);

    // The floor's result waits for the server, and is taken once when it is back.
    const int played = user().actCounter.towerPlay;
    // The outage begins after the floor has started and before it is won, so it is the report of
    // the result that fails.
    StopServer();
    EXPECT_TRUE(Driving::Fight(*driver, {}).win);
    Run({"wait-for NetworkFailRetry 30", "wait 0.5"});
    EXPECT_EQ(user().infiniteTower.currentLevel, 1);
    RestartServer();
    Run({"tap NetworkFailRetry/Window/Body/Buttons/Confirm", "wait-for TowerResult/Result/Ending/Buttons/Next 30"});
    EXPECT_EQ(user().actCounter.towerPlay, played + 1);
    EXPECT_EQ(user().infiniteTower.currentLevel, 2);
    // Stops here if there is no info, since the next line reads through it.
    ASSERT_TRUE(user().infiniteTower.GetUserInfo());
    EXPECT_EQ(user().infiniteTower.GetUserInfo()->totalLevel, 2) << "the server counted the floor once";
    EXPECT_EQ(user().GetCurrentEnergy(), energy - 5);
    if (dying) {
        // Two failed starts and at least one failed report of the result make three.
        EXPECT_GE(dying->Lost(), 3) << "the answers were lost after the server had taken the requests";
    }
}

// 604800 seconds are seven days. The first tap on Go only brings the new season and costs nothing;
// the second starts the climb.
TEST_F(TowerScreen, AClimbAskedForLongAfterTheSeasonsTurnFindsTheNewSeason) {
    int rest = 0;
    ASSERT_TRUE(user().IsOnInfiniteTowerSeason(rest));
    // Past the next season's start as well: the dates that the screen holds tell no time to wait.
    Run({"clock 604800", "wait 1.5"});
    ASSERT_FALSE(user().IsOnInfiniteTowerSeason(rest));
    // No time left to wait, although the season the screen knows is over.
    ASSERT_EQ(rest, 0);
    const int energy = user().GetCurrentEnergy();

    Run({"tap Play/Go", "wait-for Tower/Body/Floors 5", "wait 1"});
    EXPECT_FALSE(Shows("OffSeason/Window"));
    EXPECT_TRUE(user().IsOnInfiniteTowerSeason(rest));
    EXPECT_GT(rest, 0);
    EXPECT_EQ(user().GetCurrentEnergy(), energy);
    Run({"tap Play/Go", "wait-for Controls/Attack 20"});
    EXPECT_EQ(user().infiniteTower.currentLevel, 1);
}

}  // namespace
}  // namespace Ostrevan::Outgame
