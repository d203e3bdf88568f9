/*
 * Passes each message to the newest living sink, or to Print when there is none, with one lock
 * over both the list and the call.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Ostrevan::inline Engine {
namespace {

// Recursive because a receiver runs under the lock and may log again on the same thread.
std::recursive_mutex mutex;
std::vector<const LogSink::Receiver*> receivers;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(mutex);
    if (receivers.empty()) return LogSink::Print(level, message);
    (*receivers.back())(level, message);
}

LogSink::LogSink(Receiver receiver) : _receiver(std::move(receiver)) {
    const std::lock_guard lock(mutex);
    receivers.push_back(&_receiver);
}

LogSink::~LogSink() {
    const std::lock_guard lock(mutex);
    // Found by address, so sinks may end in any order.
    std::erase(receivers, &_receiver);
}

void LogSink::Print(LogLevel level, std::string_view message) {
    if (level == LogLevel::Info) return;
    std::fputs(fmt::format("{}: {}\n", level == LogLevel::Error ? "error" : "warning", message).c_str(), stderr);
}

}  // namespace Ostrevan::inline Engine
