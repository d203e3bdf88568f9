/*
 * Answers the game's HTTP requests by joining a connection gate, which hands over whole requests,
 * to an HTTP library that is used here for its parsing and routing alone. A request goes from a
 * gate worker through Routes::Answer and an in-memory stream to a handler set up in AddRoutes, and
 * the reply comes back as one string. Handlers that touch stored data run inside Transact, which
 * lets one in at a time and makes each request a single transaction. Start opens the database and
 * adds the routes before the gate begins to deliver, since a worker may use both at once.
 */
#include "server/game_server.h"

#include <fmt/chrono.h>
#include <httplib.h>

#include "engine/math/math.h"
#include "engine/services/wall_clock.h"
#include "player/message_codec.h"
#include "server/connection_gate.h"
#include "server/more_game_catalogue.h"
#include "server/publisher_service.h"
#include "server/sprint_service.h"
#include "server/tower_service.h"

namespace Ostrevan::Server {
namespace {

// Runs at every start, so each statement must do nothing when its table or index is already there.
// That also means that a table made earlier keeps its old columns: a new column has to be written
// both here and in kLaterColumns. The tables are STRICT, so SQLite refuses a value that does not
// fit a column's type.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, uuid_hash TEXT, level INT, profile TEXT) STRICT;
    CREATE INDEX IF NOT EXISTS players_by_uuid ON players (uuid_hash);

    CREATE TABLE IF NOT EXISTS tower (
        season INT, id INT, tier INT, league INT, pre_rank INT, pre_tier INT, run_level INT, run_time INT,
        checkpoint_time INT, total_level INT, total_time INT, in_run INT, open_cert TEXT, spent_cert TEXT,
        started INT NOT NULL DEFAULT 0, PRIMARY KEY (id, season)) STRICT;
    CREATE INDEX IF NOT EXISTS tower_by_league ON tower (season, tier, league);

    CREATE TABLE IF NOT EXISTS sprint (
        season INT, id INT, point INT, pre_rank INT, pre_point INT, races INT, map_type INT, enemy_tier INT,
        open_cert TEXT, spent_cert TEXT, started INT NOT NULL DEFAULT 0, PRIMARY KEY (id, season)) STRICT;
    CREATE INDEX IF NOT EXISTS sprint_by_point ON sprint (season, point);

    CREATE TABLE IF NOT EXISTS runs (
        map_tier INT, map_type INT, id INT, point INT, time INT, play_data TEXT,
        PRIMARY KEY (map_tier, map_type, id)) STRICT;
    CREATE INDEX IF NOT EXISTS runs_by_time ON runs (map_tier, map_type, time);

    CREATE TABLE IF NOT EXISTS used_coupons (player_hash TEXT, code TEXT, PRIMARY KEY (player_hash, code)) STRICT;
    CREATE TABLE IF NOT EXISTS paid_rewards (player_hash TEXT PRIMARY KEY, gems INT) STRICT;
)";

// Columns added since the first release, which older databases are given.
constexpr std::pair<const char*, const char*> kLaterColumns[] = {
    {"tower", "ALTER TABLE tower ADD COLUMN started INT NOT NULL DEFAULT 0"},
    {"sprint", "ALTER TABLE sprint ADD COLUMN started INT NOT NULL DEFAULT 0"},
};

// Each path becomes a POST whose body is decoded before the service sees it. The last two share a
// service, so a sprint result may arrive on either.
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

// A whole request, read before a worker took it; what the library writes is kept for the gate to send.
class BufferedStream : public httplib::Stream {
public:
    // Keeps references and copies neither argument, so both must outlive the stream. Answer meets
    // this by holding the stream on its own stack.
    BufferedStream(const std::string& request, const ConnectionGate::Peer& peer) : _request(request), _peer(peer) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    // Hands out the request piece by piece. Ten bytes read with a size of 8 give 8, then 2, then
    // 0, which the library takes as the end of the input.
    ssize_t read(char* ptr, size_t size) override {
        const size_t count = std::min(size, _request.size() - _read);
        std::copy_n(_request.data() + _read, count, ptr);
        _read += count;
        return static_cast<ssize_t>(count);
    }
    // Takes everything at once, so the library never meets a short write.
    ssize_t write(const char* ptr, size_t size) override {
        reply.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = _peer.ip;
        port = _peer.port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string reply;

private:
    const std::string& _request;
    const ConnectionGate::Peer& _peer;
    size_t _read = 0;
};

}  // namespace

// The library's routing, fed whole requests by the gate rather than from sockets of its own.
class Routes : public httplib::Server {
public:
    // Derives from the library's server because process_request is protected there. The `true`
    // asks it to close after this one request. The result is whatever the library wrote, error
    // replies included, and is empty if it wrote nothing.
    std::string Answer(const std::string& request, const ConnectionGate::Peer& peer) {
        BufferedStream stream(request, peer);
        bool closed = false;
        // Runs before routing, because the coupon handler falls back on remote_addr to name a
        // player.
        process_request(stream, true, closed, [&peer](httplib::Request& http) {
            http.remote_addr = peer.ip;
            http.remote_port = peer.port;
        });
        // A member is not moved on return by itself; without std::move the whole reply would be
        // copied.
        return std::move(stream.reply);
    }
};

namespace {

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    // Not a text type, which the library would spend most of a request compressing.
    response.set_content(reply.body, "application/octet-stream");
}

}  // namespace

// Stays in this file, as the destructor does, because the header only declares Routes and
// ConnectionGate, and unique_ptr needs the full types to destroy them.
GameServer::GameServer(ServerSettings settings, ServerRules rules)
    : _settings(std::move(settings)), _rules(std::move(rules)), _http(std::make_unique<Routes>()) {}

// The gate goes first, and with it the workers that use the routes and the database.
GameServer::~GameServer() {
    // Member order alone would destroy _address before the gate, while a worker may still be
    // reading it for the catalogue.
    _gate.reset();
}

std::optional<std::string> GameServer::Start(const Options& options) {
    std::error_code seenBelow;
    // An error here is not reported by itself: without the folder SQLite cannot make its file, and
    // Open then gives the reason.
    std::filesystem::create_directories(options.dataFolder, seenBelow);
    std::string error;
    _database = Database::Open(options.dataFolder / "server.db", kSchema, error);
    if (!_database) return fmt::format("The game server cannot open its database {}.", error);
    for (const auto& [table, addition] : kLaterColumns) {
        // SQLite has no "ADD COLUMN IF NOT EXISTS", and adding a column twice is an error, so the
        // table is asked first. A new database has the column from kSchema and is left alone.
        const auto found =
            _database->Run("SELECT 1 FROM pragma_table_info(?) WHERE name = 'started'", {std::string_view(table)});
        // SQLite adds a NOT NULL column to an existing table only with a default that is not null.
        // Rows already there then read as 0.
        if (found.empty()) _database->Run(addition);
    }

    AddRoutes();
    _http->set_payload_max_length(_settings.limits.bodyBytes).set_keep_alive_max_count(1);
    // Handlers may run on several workers at once. Only the work inside Transact is kept apart, so
    // other handlers must not change shared state.
    _gate = std::make_unique<ConnectionGate>(_settings.limits, [this](const std::string& request, const auto& peer) {
        return _http->Answer(request, peer);
    });
    const std::optional<int> port = _gate->Start(options.host, options.port, options.threads);
    if (!port) {
        _gate.reset();
        return fmt::format("The game server cannot listen on {}:{}.", options.host, options.port);
    }
    // Uses the port that the gate returned, which differs from the option when that was 0.
    _address = fmt::format("http://{}:{}", options.host, *port);
    return std::nullopt;
}

void GameServer::AddRoutes() {
    const auto post = [this](const char* path, std::function<Reply(const httplib::Request&)> answer) {
        // `answer` is captured by value, since the route outlives this call.
        _http->Post(path, [answer](const httplib::Request& http, httplib::Response& response) {
            Send(answer(http), response);
        });
    };

    for (const auto& [path, service] : kGamePaths) {
        post(path, [this, service = service](const httplib::Request& http) {
            // Text that is not JSON is refused before the database lock is taken.
            const std::optional<Json> json = Json::Parse(MessageCodec::DecodeMsg(http.body));
            Reply reply =
                json ? Transact([&](Request& request) { return service(request, *json); }) : Reply::Malformed();
            // Only a successful body is encoded, after the lock is released. Refusals go out
            // plain, so a client must look at the status before it decodes.
            if (reply.status == Reply::kOk) reply.body = MessageCodec::EncodeMsg(std::move(reply.body));
            return reply;
        });
    }
    post("/PalunexGameData/CouponCheck.aspx", [this](const httplib::Request& http) {
        // The query holds only the code, so the player is named in a header, or else known by address.
        const std::string player = http.has_header("X-Player") ? http.get_header_value("X-Player") : http.remote_addr;
        // Takes plain parameters and sends its reply as it is, without the codec of the game
        // paths.
        return Transact(
            [&](Request& request) { return Publisher::CheckCoupon(request, player, http.get_param_value("coupon")); });
    });
    post("/PalunexGameData/GameReward.aspx", [this](const httplib::Request& http) {
        return Transact(
            [&](Request& request) { return Publisher::PaySupportReward(request, http.get_param_value("idx")); });
    });

    // Touches no stored data. Its Date header, added below, tells a client the server's time.
    _http->Get("/", [](const httplib::Request&, httplib::Response& response) { Send({}, response); });
    // For "/moregame/img/close.png" the first match is "img/close.png" and the second "png". Names
    // may hold only small letters, underscores and slashes, so a picture with a digit in its name
    // would not be reached.
    _http->Get(R"(/moregame/([a-z_/]+\.(json|png)))", [this](const httplib::Request& http,
                                                             httplib::Response& response) {
        const std::optional<std::string> file = MoreGameFile(http.matches[1].str(), _address, _settings.moreGameRate);
        if (!file) return Send(Reply{.status = 404}, response);
        response.set_content(*file, http.matches[2] == "png" ? "image/png" : "application/json");
    });
    _http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        // The library would read these without limit, even on a path that we do not serve.
        const bool unstated =
            request.method != "GET" && request.method != "HEAD" && !request.has_header("Content-Length");
        // With Content-Encoding the stated length is that of the packed body and says nothing of
        // its size once unpacked.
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

// `work` must not call Transact, as the mutex is not recursive. A reply other than kOk undoes
// every write made on the way, so a service can refuse at any point without cleaning up.
Reply GameServer::Transact(const std::function<Reply(Request&)>& work) {
    const std::lock_guard lock(_databaseMutex);
    // Read once, under the lock, so that the whole request sees one time and one season even
    // across a season's end.
    const int64_t now = ToInt64(WallClock::Now());
    Request request{*_database, _settings, _rules, now, Season::At(now, _settings.seasonDays)};
    _database->Begin();
    Reply reply = work(request);
    if (reply.status != Reply::kOk) {
        _database->Rollback();
        return reply;
    }
    // A failed statement may look to `work` like an empty result and still end in kOk. Commit then
    // returns false, and the reply is replaced.
    return _database->Commit() ? reply : Reply::Unavailable();
}

}  // namespace Ostrevan::Server
