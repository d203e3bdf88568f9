#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "server/request.h"

namespace Ostrevan::Server {

class ConnectionGate;
class Routes;

// Stands in for the game's and the publisher's servers: the tower, the sprint race, the network time, coupons and the
// support reward. It listens on threads of its own until it is destroyed, and reads the time from WallClock. Requests
// are read whole before a worker takes them, within the deadlines and caps of the settings.
class GameServer {
public:
    struct Options {
        Path dataFolder;
        std::string host = "127.0.0.1";
        int port = 0;  // 0 takes a free one.
        int threads = 2;
    };

    GameServer(ServerSettings settings, ServerRules rules);
    ~GameServer();

    // On failure, one sentence on why.
    std::optional<std::string> Start(const Options& options);
    // "http://host:port", once started.
    const std::string& Address() const { return _address; }

private:
    void AddRoutes();
    Reply Transact(const std::function<Reply(Request&)>& work);

    const ServerSettings _settings;
    const ServerRules _rules;
    std::mutex _databaseMutex;
    std::unique_ptr<Database> _database;
    std::unique_ptr<Routes> _http;
    std::unique_ptr<ConnectionGate> _gate;
    std::string _address;
};

}  // namespace Ostrevan::Server
