/*
 * Tests made before serving: one on the settings, and one that takes a system lock on a file in
 * the data folder.
 */
#include "server/server_checks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace Ostrevan::Server {

std::optional<std::string> CheckSettings(const ServerSettings& settings) {
    if (settings.seasonDays < 1)
        return fmt::format("seasonDays: a season lasts one day or more, not {}", settings.seasonDays);
    return std::nullopt;
}

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const Path& folder, std::string& error) {
    // A failure here is not reported by itself; opening the file below then fails and gives the
    // reason.
    std::error_code seen;
    std::filesystem::create_directories(folder, seen);
    const Path file = folder / "server.lock";
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = fmt::format("Cannot open {}: {}", file.string(), std::strerror(errno));
        return nullptr;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting for the other server to end.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int reason = errno;
        ::close(descriptor);
        error = reason == EWOULDBLOCK ? fmt::format("Another server is running on the data folder {}.", folder.string())
                                      : fmt::format("Cannot lock {}: {}", file.string(), std::strerror(reason));
        return nullptr;
    }
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(descriptor));
}

DataFolderLock::~DataFolderLock() {
    ::close(_descriptor);
}

}  // namespace Ostrevan::Server
