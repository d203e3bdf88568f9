#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/fields.h"

namespace Ostrevan::Server {

// Reads whole requests off the network on one thread of its own, and only then hands them to the workers, so that a
// client that sends slowly, or never finishes, holds nothing but its own connection. A request must arrive whole
// within its deadline and keep within the caps, and its reply must be taken within another.
class ConnectionGate {
public:
    struct Limits {
        int headerCount = 64;
        int headerBytes = 16 << 10;  // The request line and all headers.
        int bodyBytes = 64 << 10;
        double requestSeconds = 10;
        double replySeconds = 10;
        int connections = 1024;  // Open at once; more are turned away at the door.
        OSV_FIELDS(headerCount, headerBytes, bodyBytes, requestSeconds, replySeconds, connections)
    };
    struct Peer {
        std::string ip;
        int port = 0;
    };
    // Given a whole request, the whole reply.
    using Answer = std::function<std::string(const std::string& request, const Peer& peer)>;

    ConnectionGate(Limits limits, Answer answer);
    ~ConnectionGate();
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    // Listens and starts the threads. Gives the port, or on failure nothing.
    std::optional<int> Start(const std::string& host, int port, int workers);

private:
    struct Connection;

    void Watch();
    void Accept();
    void Serve(Connection& connection);
    void Read(Connection& connection);
    void Write(Connection& connection);
    // Nothing while the request is still coming; otherwise the status that refuses it, or "" once it is whole.
    std::optional<std::string> Judge(Connection& connection) const;
    void StartWriting(Connection& connection, std::string data, double seconds);
    void TakeReplies();
    void Sweep();
    void Work();

    const Limits _limits;
    const Answer _answer;
    int _listening = -1;
    int _wake = -1;
    int _poll = -1;
    std::atomic<bool> _stopping = false;
    std::vector<std::unique_ptr<Connection>> _connections;
    std::thread _watcher;
    std::vector<std::thread> _workers;
    std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<Connection*> _finished;                          // Whole requests, for the workers.
    std::vector<std::pair<Connection*, std::string>> _replies;  // Their replies, for the watcher.
};

}  // namespace Ostrevan::Server
