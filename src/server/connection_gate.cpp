#include "server/connection_gate.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>

#include <fmt/format.h>

namespace Ostrevan::Server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTickMilliseconds = 50;
constexpr size_t kReadSize = 16 << 10;
// After a reply, what the client still sends is read and dropped for a while, so that closing does not reset the
// connection before the client has read the reply.
constexpr double kLingerSeconds = 1;
constexpr int kEventsAtOnce = 64;

Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

std::string Refusal(std::string_view status) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       status, status.size() - 4, status.substr(4));
}

ConnectionGate::Peer PeerOf(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET6) {
        const auto& ip6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &ip6.sin6_addr, text, sizeof text);
        return {text, ntohs(ip6.sin6_port)};
    }
    const auto& ip4 = reinterpret_cast<const sockaddr_in&>(address);
    ::inet_ntop(AF_INET, &ip4.sin_addr, text, sizeof text);
    return {text, ntohs(ip4.sin_port)};
}

}  // namespace

struct ConnectionGate::Connection {
    enum class State { Reading, Working, Writing, Lingering, Closed };

    int socket = -1;
    Peer peer;
    State state = State::Reading;
    Clock::time_point deadline;
    std::string data;    // What came in, or what goes out.
    size_t scanned = 0;  // How far the end of the headers has been looked for.
    size_t whole = 0;    // Once the headers are in, the length of the request.
    size_t sent = 0;
};

ConnectionGate::ConnectionGate(Limits limits, Answer answer) : _limits(limits), _answer(std::move(answer)) {}

ConnectionGate::~ConnectionGate() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _ready.notify_all();
    if (_wake >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(_wake, &one, sizeof one);
    }
    if (_watcher.joinable()) _watcher.join();
    for (std::thread& worker : _workers) worker.join();
    for (const auto& connection : _connections) {
        if (connection->socket >= 0) ::close(connection->socket);
    }
    for (const int descriptor : {_listening, _wake, _poll}) {
        if (descriptor >= 0) ::close(descriptor);
    }
}

std::optional<int> ConnectionGate::Start(const std::string& host, int port, int workers) {
    addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return std::nullopt;
    _listening = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    const bool bound = _listening >= 0 && ::setsockopt(_listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                       ::bind(_listening, found->ai_addr, found->ai_addrlen) == 0 &&
                       ::listen(_listening, SOMAXCONN) == 0;
    ::freeaddrinfo(found);
    if (!bound) return std::nullopt;

    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(_listening, reinterpret_cast<sockaddr*>(&address), &length);

    _wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    _poll = ::epoll_create1(EPOLL_CLOEXEC);
    if (_wake < 0 || _poll < 0) return std::nullopt;
    epoll_event listenEvent{.events = EPOLLIN, .data = {.ptr = nullptr}};
    epoll_event wakeEvent{.events = EPOLLIN, .data = {.ptr = &_wake}};
    ::epoll_ctl(_poll, EPOLL_CTL_ADD, _listening, &listenEvent);
    ::epoll_ctl(_poll, EPOLL_CTL_ADD, _wake, &wakeEvent);

    _watcher = std::thread([this] { Watch(); });
    for (int count = 0; count < std::max(workers, 1); ++count) _workers.emplace_back([this] { Work(); });
    return PeerOf(address).port;
}

void ConnectionGate::Watch() {
    epoll_event events[kEventsAtOnce];
    while (!_stopping) {
        const int count = ::epoll_wait(_poll, events, kEventsAtOnce, kTickMilliseconds);
        for (int index = 0; index < count; ++index) {
            void* const target = events[index].data.ptr;
            if (target == nullptr) {
                Accept();
            } else if (target == &_wake) {
                uint64_t wakes = 0;
                [[maybe_unused]] const ssize_t read = ::read(_wake, &wakes, sizeof wakes);
            } else {
                Serve(*static_cast<Connection*>(target));
            }
        }
        TakeReplies();
        Sweep();
    }
}

void ConnectionGate::Accept() {
    while (true) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int socket =
            ::accept4(_listening, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) return;
        if (std::ssize(_connections) >= _limits.connections) {
            // Turned away unread: the door must stay open for the others.
            ::close(socket);
            continue;
        }
        auto connection = std::make_unique<Connection>(
            Connection{.socket = socket, .peer = PeerOf(address), .deadline = After(_limits.requestSeconds)});
        epoll_event event{.events = EPOLLIN, .data = {.ptr = connection.get()}};
        ::epoll_ctl(_poll, EPOLL_CTL_ADD, socket, &event);
        _connections.push_back(std::move(connection));
    }
}

void ConnectionGate::Serve(Connection& connection) {
    switch (connection.state) {
        case Connection::State::Reading:
        case Connection::State::Lingering: return Read(connection);
        case Connection::State::Writing: return Write(connection);
        case Connection::State::Working:
        case Connection::State::Closed: return;
    }
}

void ConnectionGate::Read(Connection& connection) {
    char buffer[kReadSize];
    while (connection.state == Connection::State::Reading || connection.state == Connection::State::Lingering) {
        const ssize_t count = ::recv(connection.socket, buffer, sizeof buffer, 0);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (count <= 0) {
            connection.state = Connection::State::Closed;
            return;
        }
        if (connection.state == Connection::State::Lingering) continue;
        connection.data.append(buffer, static_cast<size_t>(count));
        const std::optional<std::string> verdict = Judge(connection);
        if (!verdict) continue;
        if (!verdict->empty()) return StartWriting(connection, Refusal(*verdict), _limits.replySeconds);

        connection.state = Connection::State::Working;
        epoll_event event{.events = 0, .data = {.ptr = &connection}};
        ::epoll_ctl(_poll, EPOLL_CTL_MOD, connection.socket, &event);
        {
            const std::lock_guard lock(_mutex);
            _finished.push_back(&connection);
        }
        _ready.notify_one();
        return;
    }
}

std::optional<std::string> ConnectionGate::Judge(Connection& connection) const {
    const std::string& data = connection.data;
    const auto headerBytes = static_cast<size_t>(_limits.headerBytes);
    if (connection.whole == 0) {
        const size_t end = data.find("\r\n\r\n", connection.scanned);
        connection.scanned = data.size() < 3 ? 0 : data.size() - 3;
        const size_t headerEnd = end == std::string::npos ? data.size() : end + 4;
        // Counted as they come, so that no request has to arrive whole to be found too large.
        const auto lines = std::count(data.begin(), data.begin() + static_cast<ptrdiff_t>(headerEnd), '\n');
        if (std::min(headerEnd, data.size()) > headerBytes || lines > _limits.headerCount + 2)
            return "431 Request Header Fields Too Large";
        if (end == std::string::npos) return std::nullopt;

        std::optional<size_t> declared;
        std::string_view rest = std::string_view(data).substr(0, end);
        rest.remove_prefix(std::min(rest.size(), rest.find('\n') + 1));
        while (!rest.empty()) {
            const size_t lineEnd = std::min(rest.find('\n'), rest.size());
            const std::string_view line = rest.substr(0, lineEnd);
            rest.remove_prefix(std::min(rest.size(), lineEnd + 1));
            const size_t colon = line.find(':');
            if (colon == std::string_view::npos || !SameName(Trimmed(line.substr(0, colon)), "content-length"))
                continue;
            const std::string_view value = Trimmed(line.substr(colon + 1));
            size_t length = 0;
            const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (value.empty() || error != std::errc() || stop != value.data() + value.size() ||
                (declared && *declared != length))
                return "400 Bad Request";
            declared = length;
        }
        // Refused at once, before a byte of the body is waited for.
        if (declared.value_or(0) > static_cast<size_t>(_limits.bodyBytes)) return "413 Payload Too Large";
        connection.whole = end + 4 + declared.value_or(0);
    }
    if (data.size() < connection.whole) return std::nullopt;
    // What is sent after the request is not read: each connection carries one.
    connection.data.resize(connection.whole);
    return "";
}

void ConnectionGate::StartWriting(Connection& connection, std::string data, double seconds) {
    connection.state = Connection::State::Writing;
    connection.data = std::move(data);
    connection.sent = 0;
    connection.deadline = After(seconds);
    epoll_event event{.events = EPOLLOUT, .data = {.ptr = &connection}};
    ::epoll_ctl(_poll, EPOLL_CTL_MOD, connection.socket, &event);
    Write(connection);
}

void ConnectionGate::Write(Connection& connection) {
    while (connection.sent < connection.data.size()) {
        const ssize_t count = ::send(connection.socket, connection.data.data() + connection.sent,
                                     connection.data.size() - connection.sent, MSG_NOSIGNAL);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (count <= 0) {
            connection.state = Connection::State::Closed;
            return;
        }
        connection.sent += static_cast<size_t>(count);
    }
    ::shutdown(connection.socket, SHUT_WR);
    connection.state = Connection::State::Lingering;
    connection.data.clear();
    connection.deadline = After(kLingerSeconds);
    epoll_event event{.events = EPOLLIN, .data = {.ptr = &connection}};
    ::epoll_ctl(_poll, EPOLL_CTL_MOD, connection.socket, &event);
}

void ConnectionGate::TakeReplies() {
    std::vector<std::pair<Connection*, std::string>> replies;
    {
        const std::lock_guard lock(_mutex);
        replies.swap(_replies);
    }
    for (auto& [connection, reply] : replies) StartWriting(*connection, std::move(reply), _limits.replySeconds);
}

void ConnectionGate::Sweep() {
    const Clock::time_point now = Clock::now();
    for (const auto& connection : _connections) {
        if (connection->state == Connection::State::Working || now < connection->deadline) continue;
        if (connection->state == Connection::State::Reading) {
            StartWriting(*connection, Refusal("408 Request Timeout"), _limits.replySeconds);
        } else {
            connection->state = Connection::State::Closed;
        }
    }
    std::erase_if(_connections, [](const std::unique_ptr<Connection>& connection) {
        if (connection->state != Connection::State::Closed) return false;
        ::close(connection->socket);
        return true;
    });
}

void ConnectionGate::Work() {
    while (true) {
        Connection* connection = nullptr;
        {
            std::unique_lock lock(_mutex);
            _ready.wait(lock, [this] { return _stopping || !_finished.empty(); });
            if (_stopping) return;
            connection = _finished.front();
            _finished.pop_front();
        }
        std::string reply = _answer(connection->data, connection->peer);
        {
            const std::lock_guard lock(_mutex);
            _replies.emplace_back(connection, std::move(reply));
        }
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(_wake, &one, sizeof one);
    }
}

}  // namespace Ostrevan::Server
