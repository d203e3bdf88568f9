#include <benchmark/benchmark.h>
#include <httplib.h>

#include "competitive/records/sprint_run.h"
#include "engine/base/temp_folder.h"
#include "player/message_codec.h"
#include "server/game_server.h"

namespace Ostrevan::Server {
namespace {

constexpr int kPlayers = 10000;
constexpr int kClients = 16;
constexpr int kRoundsAClient = 60;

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

// Four requests: both rankings, and a race from start to result.
bool PlayRound(const std::string& address, int id) {
    httplib::Client client(address);
    client.set_tcp_nodelay(true);
    const auto post = [&client](const char* path, const Json& body) {
        const httplib::Result result = client.Post(path, MessageCodec::EncodeMsg(body.Dump()), "application/json");
        return result && result->status == Reply::kOk ? result->body : "";
    };
    Json user = User(id);
    if (post("/infiniteTower/get", user).empty() || post("/sprint/get", user).empty()) return false;
    user.Set("cert", Json::Parse(MessageCodec::DecodeMsg(post("/sprint/start", user))).value_or(Json())["cert"]);
    user.Set("rank", 1 + id % 6);
    const std::string run = SprintRunEncoder::EncodeToStr(SprintRun::MakeTestRun(60, 90, -1));
    return !post("/sprint/result", Json::Object({{"player", user}, {"mapType", 1}, {"playData", run}})).empty();
}

bool PlayRounds(const std::string& address, int players) {
    std::atomic<int> next = 0;
    std::atomic<bool> sound = true;
    std::vector<std::jthread> clients;
    for (int count = 0; count < kClients; ++count) {
        clients.emplace_back([&] {
            while (true) {
                const int id = ++next;
                if (id > players) return;
                if (!PlayRound(address, id)) sound = false;
            }
        });
    }
    clients.clear();
    return sound;
}

void ServerRequests(benchmark::State& state) {
    const TempFolder folder;
    GameServer server({}, {.towerFloors = 100, .sprintTiers = {{1, 0, {1}, {{1, {30, 20, 10, 5, 2, 1}}}}}});
    if (server.Start({.dataFolder = folder.path(), .threads = kClients}) || !PlayRounds(server.Address(), kPlayers)) {
        return state.SkipWithError("the server could not be filled");
    }
    for (auto _ : state) {
        if (!PlayRounds(server.Address(), kClients * kRoundsAClient)) state.SkipWithError("a request failed");
    }
    state.counters["requests_per_second"] = {4.0 * kClients * kRoundsAClient,
                                             benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(ServerRequests)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrevan::Server
