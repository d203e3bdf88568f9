// The log. Messages take fmt patterns: Log::Warning("No row {} in {}", id, name).
#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace Ostrevan::inline Engine {

// A journey fails on any warning or error, so use Info for what may happen in a sound game.
enum class LogLevel { Info, Warning, Error };

namespace Log {
void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
}
}  // namespace Log

// Receives every message while it lives, in place of the sink before it. With no sink, warnings and errors go to
// standard error. Any thread may log; a sink is called by one at a time.
class LogSink {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Receiver receiver);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    // What happens to a message with no sink.
    static void Print(LogLevel level, std::string_view message);

private:
    Receiver _receiver;
};

}  // namespace Ostrevan::inline Engine
