#include "server/game_server.h"

#include <fmt/chrono.h>
#include <httplib.h>

#include "engine/math/math.h"
#include "engine/services/wall_clock.h"
#include "player/message_codec.h"
#include "server/publisher_service.h"
#include "server/sprint_service.h"
#include "server/tower_service.h"

namespace Ostrevan::Server {
namespace {

constexpr size_t kLargestBody = 64 << 10;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, uuid_hash TEXT, level INT, profile TEXT) STRICT;
    CREATE INDEX IF NOT EXISTS players_by_uuid ON players (uuid_hash);

    CREATE TABLE IF NOT EXISTS tower (
        season INT, id INT, tier INT, league INT, pre_rank INT, pre_tier INT, run_level INT, run_time INT,
        checkpoint_time INT, total_level INT, total_time INT, in_run INT, open_cert TEXT, spent_cert TEXT,
        PRIMARY KEY (id, season)) STRICT;
    CREATE INDEX IF NOT EXISTS tower_by_league ON tower (season, tier, league);

    CREATE TABLE IF NOT EXISTS sprint (
        season INT, id INT, point INT, pre_rank INT, pre_point INT, races INT, map_type INT, enemy_tier INT,
        open_cert TEXT, spent_cert TEXT, PRIMARY KEY (id, season)) STRICT;
    CREATE INDEX IF NOT EXISTS sprint_by_point ON sprint (season, point);

    CREATE TABLE IF NOT EXISTS runs (
        map_tier INT, map_type INT, id INT, point INT, time INT, play_data TEXT,
        PRIMARY KEY (map_tier, map_type, id)) STRICT;
    CREATE INDEX IF NOT EXISTS runs_by_time ON runs (map_tier, map_type, time);

    CREATE TABLE IF NOT EXISTS used_coupons (player_hash TEXT, code TEXT, PRIMARY KEY (player_hash, code)) STRICT;
    CREATE TABLE IF NOT EXISTS paid_rewards (player_hash TEXT PRIMARY KEY, gems INT) STRICT;
)";

constexpr std::pair<const char*, Reply (*)(Request&, const Json&)> kGamePaths[] = {
    {"/infiniteTower/get", Tower::Get},
    {"/infiniteTower/start", Tower::Start},
    {"/infiniteTower/result", Tower::Result},
    {"/infiniteTower/end", Tower::End},
    {"/sprint/get", Sprint::Get},
    {"/sprint/start", Sprint::Start},
    {"/sprint/result", Sprint::Result},
    {"/sprint/record/", Sprint::Result},
};

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    // Not a text type, which the library would spend most of a request compressing.
    response.set_content(reply.body, "application/octet-stream");
}

}  // namespace

GameServer::GameServer(ServerSettings settings, ServerRules rules)
    : _settings(std::move(settings)), _rules(std::move(rules)), _http(std::make_unique<httplib::Server>()) {}

GameServer::~GameServer() {
    _http->stop();
    if (_listener.joinable()) _listener.join();
}

std::optional<std::string> GameServer::Start(const Options& options) {
    std::error_code seenBelow;
    std::filesystem::create_directories(options.dataFolder, seenBelow);
    std::string error;
    _database = Database::Open(options.dataFolder / "server.db", kSchema, error);
    if (!_database) return fmt::format("The game server cannot open its database {}.", error);

    AddRoutes();
    _http->new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };
    _http->set_payload_max_length(kLargestBody).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    int listening = -1;
    _http->set_socket_options([&listening](int socket) {
        const int yes = 1;
        ::setsockopt(listening = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    int port = options.port;
    if (port == 0 ? (port = _http->bind_to_any_port(options.host)) < 0 : !_http->bind_to_port(options.host, port)) {
        return fmt::format("The game server cannot listen on {}:{}.", options.host, options.port);
    }
    // The library queues only five connections, and a sixth would wait a whole second for its retry.
    ::listen(listening, SOMAXCONN);

    _address = fmt::format("http://{}:{}", options.host, port);
    _listener = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) std::this_thread::yield();  // Until then it could not be stopped.
    return std::nullopt;
}

void GameServer::AddRoutes() {
    const auto post = [this](const char* path, std::function<Reply(const httplib::Request&)> answer) {
        _http->Post(path, [answer](const httplib::Request& http, httplib::Response& response) {
            Send(answer(http), response);
        });
    };

    for (const auto& [path, service] : kGamePaths) {
        post(path, [this, service = service](const httplib::Request& http) {
            const std::optional<Json> json = Json::Parse(MessageCodec::DecodeMsg(http.body));
            Reply reply =
                json ? Transact([&](Request& request) { return service(request, *json); }) : Reply::Malformed();
            if (reply.status == Reply::kOk) reply.body = MessageCodec::EncodeMsg(std::move(reply.body));
            return reply;
        });
    }
    post("/PalunexGameData/CouponCheck.aspx", [this](const httplib::Request& http) {
        // The query holds only the code, so the player is named in a header, or else known by address.
        const std::string player = http.has_header("X-Player") ? http.get_header_value("X-Player") : http.remote_addr;
        return Transact(
            [&](Request& request) { return Publisher::CheckCoupon(request, player, http.get_param_value("coupon")); });
    });
    post("/PalunexGameData/GameReward.aspx", [this](const httplib::Request& http) {
        return Transact(
            [&](Request& request) { return Publisher::PaySupportReward(request, http.get_param_value("idx")); });
    });

    _http->Get("/", [](const httplib::Request&, httplib::Response& response) { Send({}, response); });
    _http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        // The library would read these without limit, even on a path that we do not serve.
        const bool unstated =
            request.method != "GET" && request.method != "HEAD" && !request.has_header("Content-Length");
        const bool unbounded =
            unstated || request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding");
        if (!unbounded) return httplib::Server::HandlerResponse::Unhandled;
        Send(Reply::Malformed(), response);
        return httplib::Server::HandlerResponse::Handled;
    });
    _http->set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date",
                            fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(ToInt64(WallClock::Now()))));
    });
}

Reply GameServer::Transact(const std::function<Reply(Request&)>& work) {
    const std::lock_guard lock(_databaseMutex);
    const int64_t now = ToInt64(WallClock::Now());
    Request request{*_database, _settings, _rules, now, Season::At(now, _settings.seasonDays)};
    _database->Begin();
    Reply reply = work(request);
    if (reply.status != Reply::kOk) {
        _database->Rollback();
        return reply;
    }
    return _database->Commit() ? reply : Reply::Unavailable();
}

}  // namespace Ostrevan::Server
