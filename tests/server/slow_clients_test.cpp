// Clients that send slowly, never finish, or send far too much, while others play on.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/base/temp_folder.h"
#include "player/message_codec.h"
#include "server/game_server.h"

namespace Ostrevan::Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A multiple of 8: count % 4 gives 16 clients of each kind, and count % 8 splits the first kind
// into 8 silent ones and 8 with a catalogue request begun.
constexpr int kSlowClients = 64;
// Far beyond a slow answer on a busy machine, and far below what a stalled server would take.
constexpr auto kAnswerTime = 8s;

// A bare TCP connection to the loopback, which can send broken or unfinished requests that an HTTP
// client would not. It owns its descriptor, so it cannot be copied: a copy would close the same
// descriptor twice.
class Socket {
public:
    explicit Socket(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _connected = ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Socket() { ::close(_socket); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool connected() const { return _connected; }
    // Stops early once the server has stopped reading.
    void Send(std::string_view data) {
        while (!data.empty()) {
            // send may take only part of the data, so the loop goes on with the rest. MSG_NOSIGNAL
            // turns a connection closed by the server into an error here; without it SIGPIPE would
            // end the whole test process.
            const ssize_t sent = ::send(_socket, data.data(), data.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            data.remove_prefix(static_cast<size_t>(sent));
        }
    }
    // The status of the reply, or 0 when none came in time.
    int Status(std::chrono::milliseconds wait) {
        std::string reply;
        const Clock::time_point end = Clock::now() + wait;
        // The status line may arrive in pieces, so reading goes on until a line end, the deadline,
        // or a closed connection.
        while (reply.find("\r\n") == std::string::npos && Clock::now() < end) {
            pollfd ready{.fd = _socket, .events = POLLIN};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            // The deadline can pass between the loop's check and this call. The floor of 1 ms
            // matters then, as poll takes a negative timeout as a wait without end.
            if (::poll(&ready, 1, static_cast<int>(std::max(left.count(), int64_t{1}))) <= 0) continue;
            char buffer[256];
            const ssize_t count = ::recv(_socket, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            reply.append(buffer, static_cast<size_t>(count));
        }
        // "HTTP/1.1 " is 9 characters long, so the code is at 9 to 11: "HTTP/1.1 408 ..." gives
        // 408.
        return reply.starts_with("HTTP/1.1 ") && reply.size() >= 12 ? std::stoi(reply.substr(9, 3)) : 0;
    }

private:
    int _socket;
    bool _connected = false;
};

class SlowClientsTest : public testing::Test {
protected:
    SlowClientsTest() {
        ServerSettings settings;
        settings.limits.requestSeconds = 2;
        server.emplace(std::move(settings), ServerRules{.towerFloors = 10, .towerTiers = {{1, 5}}});
        EXPECT_EQ(server->Start({folder.path()}), std::nullopt);
        // The raw sockets need the port as a number, which is what follows the last colon of the
        // address.
        port = std::stoi(server->Address().substr(server->Address().rfind(':') + 1));
    }

    // A whole request of a player, as the game sends it.
    int Play(int player) {
        // A new client for each call, so each request needs a new connection while the slow ones
        // are still held.
        httplib::Client client(server->Address());
        client.set_read_timeout(kAnswerTime);
        const Json user = Json::Object({{"id", 0}, {"uuid", fmt::format("player-{}", player)}, {"name", "Player"}});
        const httplib::Result result =
            client.Post("/infiniteTower/get", MessageCodec::EncodeMsg(user.Dump()), "application/json");
        return result ? result->status : 0;
    }

    // A file of the cross-promotion catalogue, as the game fetches it.
    int Fetch(const std::string& path) {
        httplib::Client client(server->Address());
        client.set_read_timeout(kAnswerTime);
        const httplib::Result result = client.Get(path);
        return result ? result->status : 0;
    }

    // Members are destroyed in reverse order, so the server goes before the folder it was started
    // on.
    TempFolder folder;
    std::optional<GameServer> server;
    int port = 0;
};

TEST_F(SlowClientsTest, EveryoneElseIsAnsweredWhileSlowClientsHoldTheirConnections) {
    std::vector<std::unique_ptr<Socket>> slow;
    for (int count = 0; count < kSlowClients; ++count) {
        slow.push_back(std::make_unique<Socket>(port));
        ASSERT_TRUE(slow.back()->connected());
        // A quarter each: silent or a catalogue request begun, the headers begun, a body begun, and a header byte now
        // and then.
        if (count % 4 == 1) slow.back()->Send("POST /infiniteTower/get HTTP/1.1\r\nHost: a\r\n");
        // Announces 5000 bytes of body and sends 5.
        if (count % 4 == 2) slow.back()->Send("POST /sprint/get HTTP/1.1\r\nContent-Length: 5000\r\n\r\n{\"id\"");
        if (count % 8 == 4) slow.back()->Send("GET /moregame/main.json HTTP/1.1\r\nHost: a\r\n");
    }
    // Declared after slow, so the thread is stopped and joined before the sockets it writes to are
    // destroyed. One byte every 100 ms keeps these connections from falling idle, yet their
    // request line never ends.
    std::jthread trickle([&](std::stop_token stop) {
        for (int byte = 0; !stop.stop_requested(); ++byte) {
            for (int count = 3; count < kSlowClients; count += 4) slow[count]->Send(byte == 0 ? "P" : "X");
            std::this_thread::sleep_for(100ms);
        }
    });

    for (int player = 0; player < 12; ++player) EXPECT_EQ(Play(player), 200) << "player " << player;
    for (const char* file : {"/moregame/main.json", "/moregame/img/background.png"})
        EXPECT_EQ(Fetch(file), 200) << file;
    std::vector<std::jthread> together;
    std::atomic<int> answered = 0;
    for (int player = 100; player < 108; ++player)
        together.emplace_back([&, player] { answered += Play(player) == 200; });
    // Destroying a jthread joins it, so all eight answers are in before the count is read.
    together.clear();
    EXPECT_EQ(answered, 8);

    // Past the deadline, the slow ones are told so and let go.
    for (int count = 1; count < kSlowClients; count += 4) EXPECT_EQ(slow[count]->Status(3s), 408) << count;
}

TEST_F(SlowClientsTest, RequestsOverTheCapsAreRefusedAtOnce) {
    const Clock::time_point start = Clock::now();
    Socket huge(port);
    // Only the headers are sent, so the refusal has to come from the announced length of 1 GiB.
    huge.Send("POST /sprint/get HTTP/1.1\r\nHost: a\r\nContent-Length: 1073741824\r\n\r\n");
    EXPECT_EQ(huge.Status(1s), 413);

    Socket crowded(port);
    std::string headers = "POST /sprint/get HTTP/1.1\r\n";
    for (int count = 0; count < 400000; ++count) headers += fmt::format("X-{}: 1\r\n", count);
    // About 5 MB of headers can block in send, so another thread sends them while this one waits
    // for the status.
    std::jthread sending([&] { crowded.Send(headers); });
    EXPECT_EQ(crowded.Status(2s), 431);

    Socket longLine(port);
    // 1 MiB in a single header line that never ends, so the cap must hold before the line is
    // complete.
    longLine.Send("POST /sprint/get HTTP/1.1\r\nX-Long: " + std::string(1 << 20, 'a'));
    EXPECT_EQ(longLine.Status(2s), 431);

    Socket twice(port);
    // Header names ignore case, so these are two lengths that disagree, 2 and 20.
    twice.Send("POST /sprint/get HTTP/1.1\r\nContent-Length: 2\r\ncontent-length: 20\r\n\r\n{}");
    EXPECT_EQ(twice.Status(1s), 400);
    // All four refusals together take less than the 2 seconds of requestSeconds, so none of them
    // waited for that deadline.
    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_EQ(Play(1), 200);
}

}  // namespace
}  // namespace Ostrevan::Server
