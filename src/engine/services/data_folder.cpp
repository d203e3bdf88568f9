#include "engine/services/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include <fmt/format.h>

#include "engine/base/temp_folder.h"
#include "engine/scene/world.h"

namespace Ostrevan::inline Engine::DataFolder {
namespace {

// The system drops the lock when the program ends, however it ends, so none is ever left behind.
struct HeldFolder {
    ~HeldFolder() { Release(); }
    void Release() {
        if (lock >= 0) ::close(std::exchange(lock, -1));
    }

    Path path;
    std::optional<TempFolder> fresh;
    int lock = -1;
};

}  // namespace

std::optional<std::string> Open(const Path& folder) {
    HeldFolder& held = World::Current().Service<HeldFolder>();
    held.Release();
    std::error_code seenBelow;
    std::filesystem::create_directories(folder, seenBelow);
    held.lock = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (held.lock < 0)
        return fmt::format("The data folder {} cannot be used: {}.", folder.string(), std::strerror(errno));
    if (::flock(held.lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return fmt::format("Another copy of the game is already using {}.", folder.string());
    }
    held.path = folder;
    return std::nullopt;
}

const Path& Get() {
    HeldFolder& held = World::Current().Service<HeldFolder>();
    if (held.path.empty()) held.path = held.fresh.emplace().path();
    return held.path;
}

}  // namespace Ostrevan::inline Engine::DataFolder
