#include "server/server_checks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace Ostrevan::Server {

std::optional<std::string> CheckSettings(const ServerSettings& settings) {
    if (settings.seasonDays < 1)
        return fmt::format("seasonDays: a season lasts one day or more, not {}", settings.seasonDays);
    const ConnectionGate::Limits& limits = settings.limits;
    const std::pair<const char*, int> counts[] = {{"headerCount", limits.headerCount},
                                                  {"headerBytes", limits.headerBytes},
                                                  {"bodyBytes", limits.bodyBytes},
                                                  {"connections", limits.connections}};
    for (const auto& [name, count] : counts) {
        if (count < 1) return fmt::format("limits.{}: one or more, not {}", name, count);
    }
    for (const auto& [name, seconds] :
         {std::pair{"requestSeconds", limits.requestSeconds}, std::pair{"replySeconds", limits.replySeconds}}) {
        if (!(seconds > 0 && std::isfinite(seconds)))
            return fmt::format("limits.{}: a number of seconds above 0, not {}", name, seconds);
    }
    return std::nullopt;
}

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const Path& folder, std::string& error) {
    std::error_code seen;
    std::filesystem::create_directories(folder, seen);
    const Path file = folder / "server.lock";
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = fmt::format("Cannot open {}: {}", file.string(), std::strerror(errno));
        return nullptr;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(descriptor);
        error = reason == EWOULDBLOCK ? fmt::format("Another server is running on the data folder {}.", folder.string())
                                      : fmt::format("Cannot lock {}: {}", file.string(), std::strerror(reason));
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(descriptor));
}

DataFolderLock::~DataFolderLock() {
    ::close(_descriptor);
}

}  // namespace Ostrevan::Server
