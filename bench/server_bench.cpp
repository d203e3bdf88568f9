/*
 * Runs a GameServer inside the benchmark process and plays rounds of three requests against it
 * over HTTP, with or without slow connections alongside. Route first plays one untimed round for
 * each of kPlayers, so the server holds their data, then times the rounds of PlayRounds. There
 * each client thread has its own Player and its own list of latencies, so the lists need no lock
 * and are merged after the threads have ended. One failed round turns the whole benchmark into an
 * error.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>

#include "competitive/records/sprint_run.h"
#include "engine/base/temp_folder.h"
#include "player/message_codec.h"
#include "server/game_server.h"

namespace Ostrevan::Server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 2000;
constexpr int kClients = 16;
constexpr int kRoundsAClient = 40;
constexpr int kSlowClients = 64;
constexpr int kServerThreads = 16;  // As the server program runs.

// A player with a full deck, three items on each card.
Json User(int id) {
    const Json item = *Json::Parse(R"({"item_id":12,"grade":3,"level":10,"secondary":[1,2]})");
    Json card = *Json::Parse(R"({"card_id":201,"grade":3,"level":20,"skillType":2,"abilLevels":[1,2,3,0,0]})");
    card.Set("items", Json::Array(3, item));
    return Json::Object({{"id", id},
                         {"uuid", std::to_string(id)},
                         {"name", "Player"},
                         {"cards", Json::Array(7, card)},
                         {"mapType", 1}});
}

// Requests of one route's players, each timed.
class Player {
public:
    Player(const std::string& address, std::vector<double>& latencies) : _client(address), _latencies(latencies) {
        // Otherwise small writes could wait for an acknowledgement, and that delay would show up
        // as latency.
        _client.set_tcp_nodelay(true);
        _client.set_read_timeout(std::chrono::seconds(30));
    }

    Json Post(const char* path, const Json& body) {
        // The time includes encoding the body but not decoding the reply.
        const Clock::time_point start = Clock::now();
        const httplib::Result result = _client.Post(path, MessageCodec::EncodeMsg(body.Dump()), "application/json");
        _latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // A lost connection, another status and an unreadable reply all become a null Json, which
        // is what the rounds test for.
        if (!result || result->status != Reply::kOk) return Json();
        return Json::Parse(MessageCodec::DecodeMsg(result->body)).value_or(Json());
    }

    // The league, then a floor from start to result.
    bool ClimbFloor(int id) {
        Json user = User(id);
        if (Post("/infiniteTower/get", user).IsNull()) return false;
        user.Set("continue", 0);
        const Json start = Post("/infiniteTower/start", user);
        user.Set("cert", start["cert"]);
        user.Set("currentLevel", start["currentLevel"]);
        user.Set("currentTime", start["currentTime"].AsInt() + 1);
        // Odd players finish by one route and even ones by the other: of players 1 to 640, 320
        // each.
        return !Post(id % 2 ? "/infiniteTower/result" : "/infiniteTower/end", user).IsNull();
    }

    // The ranking, then a race from start to result.
    bool Race(int id) {
        Json user = User(id);
        if (Post("/sprint/get", user).IsNull()) return false;
        user.Set("cert", Post("/sprint/start", user)["cert"]);
        user.Set("rank", 1 + id % 6);
        // Encoded once and shared by all client threads; the language makes the others wait for
        // the first. That happens in the untimed filling, so it costs the measured rounds nothing.
        static const std::string run = SprintRunEncoder::EncodeToStr(SprintRun::MakeTestRun(2, 3, -1));
        return !Post("/sprint/result", Json::Object({{"player", user}, {"mapType", 1}, {"playData", run}})).IsNull();
    }

private:
    httplib::Client _client;
    // Belongs to the caller and must outlive the player.
    std::vector<double>& _latencies;
};

// Connections that send a header byte now and then and never finish; one that is let go comes back.
class SlowClients {
public:
    SlowClients(int port, int count) {
        _thread = std::jthread([this, port, count](std::stop_token stop) {
            // A socket of -1 is not connected yet, so the first pass opens them all.
            std::vector<int> sockets(count, -1);
            while (!stop.stop_requested()) {
                for (int& socket : sockets) {
                    // MSG_NOSIGNAL turns a write to a closed connection into an error; the signal
                    // would by default end the process, and the server with it.
                    if (socket < 0 || ::send(socket, "X", 1, MSG_NOSIGNAL) != 1) {
                        if (socket >= 0) ::close(socket);
                        socket = Connect(port);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            for (const int socket : sockets) ::close(socket);
        });
    }

private:
    // No blank line follows the request line, so the header never ends. A failed connect needs no
    // report: the next send on that socket fails, and the loop replaces it.
    static int Connect(int port) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::send(socket, "POST /sprint/get HTTP/1.1\r\n", 27, MSG_NOSIGNAL);
        return socket;
    }

    // Its destructor requests a stop and joins, which can take the rest of a 100 ms pause.
    std::jthread _thread;
};

using Round = bool (Player::*)(int);

// Plays rounds of players `first` to `last` on many clients; gives every request's time in milliseconds.
std::optional<std::vector<double>> PlayRounds(const std::string& address, Round round, int first, int last) {
    // Hands each player to exactly one client, whichever is free, so no two clients play the same
    // one at once.
    std::atomic<int> next = first;
    std::atomic<bool> sound = true;
    // Sized before the threads start, since each holds a reference to its element.
    std::vector<std::vector<double>> latencies(kClients);
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&, client] {
            Player player(address, latencies[client]);
            for (int id = next++; id <= last; id = next++) {
                if (!(player.*round)(id)) sound = false;
            }
        });
    }
    // Joins every client; the flag and the latencies are complete only after this.
    clients.clear();
    if (!sound) return std::nullopt;
    std::vector<double> all;
    for (const std::vector<double>& some : latencies) all.insert(all.end(), some.begin(), some.end());
    return all;
}

void Route(benchmark::State& state, Round round, bool besideSlowClients) {
    // Declared before the server, so it is destroyed after it.
    const TempFolder folder;
    GameServer server(
        {}, {.towerFloors = 100, .towerTiers = {{1, 50}}, .sprintTiers = {{1, 0, {1}, {{1, {30, 20, 10, 5, 2, 1}}}}}});
    if (server.Start({.dataFolder = folder.path(), .threads = kServerThreads}) ||
        !PlayRounds(server.Address(), round, 1, kPlayers)) {
        return state.SkipWithError("the server could not be filled");
    }
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
    std::optional<SlowClients> slow;
    // Started after the filling, so the slow clients weigh only on the measured rounds.
    if (besideSlowClients) slow.emplace(port, kSlowClients);

    std::vector<double> latencies;
    for (auto _ : state) {
        // 16 clients times 40 rounds make players 1 to 640, who have all played once in the
        // filling.
        const std::optional<std::vector<double>> times =
            PlayRounds(server.Address(), round, 1, kClients * kRoundsAClient);
        if (!times) return state.SkipWithError("a request failed");
        latencies.insert(latencies.end(), times->begin(), times->end());
    }
    std::ranges::sort(latencies);
    state.counters["requests_per_second"] = {static_cast<double>(latencies.size()), benchmark::Counter::kIsRate};
    // Three requests a round give 1920 times for one iteration; index 1900 leaves the 19 slowest
    // above it.
    state.counters["p99_ms"] = latencies.empty() ? 0 : latencies[latencies.size() * 99 / 100];
}

void TowerAlone(benchmark::State& state) {
    Route(state, &Player::ClimbFloor, false);
}
void TowerBesideSlowClients(benchmark::State& state) {
    Route(state, &Player::ClimbFloor, true);
}
void SprintAlone(benchmark::State& state) {
    Route(state, &Player::Race, false);
}
void SprintBesideSlowClients(benchmark::State& state) {
    Route(state, &Player::Race, true);
}
// The requests run on other threads, so the rate has to be taken over wall time and not over this
// thread's own.
BENCHMARK(TowerAlone)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TowerBesideSlowClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SprintAlone)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SprintBesideSlowClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrevan::Server
