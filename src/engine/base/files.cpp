/*
 * Reads whole files and replaces them in such a way that an interrupted write leaves the old
 * contents in place. `Replace` writes and flushes a temporary file, gives the old file its backup
 * name, and only then renames the new one over the path; that order must stay. `ReadStored` sorts
 * failures into kinds and repeats only those that may pass. Errors travel through errno, so steps
 * that could overwrite it must come after it is saved. One shared fault hook can make the guarded
 * steps fail.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/log.h"

namespace Ostrevan::inline Engine {
namespace {

std::function<bool(std::string_view)> faultInjector;

bool Allowed(std::string_view operation) {
    if (!faultInjector || !faultInjector(operation)) return true;
    // Set so that callers which report errno see a made-up failure just as they would a real one.
    errno = EIO;
    return false;
}

struct OpenFile {
    // A failed open leaves -1 in `descriptor`, which callers must check. The mode 0644 matters
    // only when O_CREAT makes a new file.
    OpenFile(const Path& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }
    const int descriptor;
};

bool WriteAndFlush(const Path& path, std::string_view bytes) {
    if (!Allowed("open")) return false;
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.descriptor < 0 || !Allowed("write")) return false;
    // One call may write only part of the bytes, so the rest is offered again. An interrupted call
    // gives -1, which counts as nothing written and is repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    // The bytes must be on the disk before `Replace` renames the file; otherwise a power loss
    // could leave the new name on incomplete contents.
    return Allowed("flush") && ::fsync(file.descriptor) == 0;
}

// The old file gets a second name, so that it is never without its first.
bool KeepBackup(const Path& path, const Path& backup) {
    if (backup.empty() || !Files::Exists(path)) return true;
    if (!Allowed("backup")) return false;
    const Path temporary = backup.string() + ".tmp";
    // A leftover from an interrupted run would make the link fail, since link does not overwrite.
    Files::Remove(temporary);
    // Where the file system refuses a hard link, the contents are copied instead. A linked backup
    // shares its data with `path`, and keeps the old contents only because `Replace` puts a new
    // file there and does not write into the old one.
    if (::link(path.c_str(), temporary.c_str()) != 0) {
        const std::optional<std::string> old = Files::Read(path);
        if (!old || !WriteAndFlush(temporary, *old)) return false;
    }
    if (::rename(temporary.c_str(), backup.c_str()) != 0) return false;
    Files::Remove(temporary);  // Renaming does nothing when both names are the same file already.
    return true;
}

constexpr int kReadTries = 3;

Files::Stored ReadOnce(const Path& path, size_t maxBytes) {
    using Status = Files::Stored::Status;
    Files::Stored stored;
    // Takes errno before anything else can change it, and drops the bytes read so far, so that a
    // partial file is not mistaken for a whole one.
    const auto failed = [&stored](Status status) {
        stored.status = status;
        stored.error = errno;
        stored.bytes.clear();
        return stored;
    };
    if (!Allowed("read open")) return failed(Status::Unreadable);
    // Not blocking, so that a pipe cannot hold the game; a regular file reads the same either way.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (file.descriptor < 0) return failed(errno == ENOENT ? Status::Missing : Status::Unreadable);
    struct stat status {};
    if (::fstat(file.descriptor, &status) != 0) return failed(Status::Unreadable);
    if (!S_ISREG(status.st_mode)) return failed(Status::NotRegular);
    // Refuses an oversized file before reading any of it.
    if (static_cast<uint64_t>(status.st_size) > maxBytes) return failed(Status::TooLarge);
    char buffer[1 << 16];
    while (true) {
        if (!Allowed("read")) return failed(Status::Unreadable);
        const ssize_t count = ::read(file.descriptor, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return failed(Status::Unreadable);
        stored.bytes.append(buffer, static_cast<size_t>(count));
        if (stored.bytes.size() > maxBytes) return failed(Status::TooLarge);  // It grew while read.
    }
    stored.status = Status::Read;
    return stored;
}

}  // namespace

Files::Stored Files::ReadStored(const Path& path, size_t maxBytes) {
    Stored stored;
    for (int attempt = 0; attempt < kReadTries; ++attempt) {
        stored = ReadOnce(path, maxBytes);
        // Another try could only help an unreadable file; a missing, oversized or irregular one is
        // reported at once. The tries follow each other without a pause, and after the third its
        // result stands.
        if (stored.status != Stored::Status::Unreadable) break;
    }
    return stored;
}

std::string Files::Stored::Describe(const Path& path) const {
    switch (status) {
        case Status::Read: return fmt::format("{} was read", path.string());
        case Status::Missing: return fmt::format("{} is missing", path.string());
        case Status::Unreadable: return fmt::format("Cannot read {}: {}", path.string(), std::strerror(error));
        case Status::NotRegular: return fmt::format("{} is not a regular file", path.string());
        case Status::TooLarge: return fmt::format("{} is too large", path.string());
    }
    return {};
}

// Unlike `ReadStored`, sets no size limit, makes one attempt and does not say why it failed. An
// error halfway discards what was read.
std::optional<std::string> Files::Read(const Path& path) {
    const OpenFile file(path, O_RDONLY);
    if (file.descriptor < 0) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    while (true) {
        const ssize_t count = ::read(file.descriptor, buffer, sizeof buffer);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        bytes.append(buffer, std::max<ssize_t>(count, 0));
    }
}

// A path that cannot be examined counts as absent; the error code keeps the library from throwing.
bool Files::Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// Also false when there was nothing to remove.
bool Files::Remove(const Path& path) {
    std::error_code ignored;
    return std::filesystem::remove(path, ignored);
}

bool Files::Replace(const Path& path, std::string_view bytes, const Path& backup) {
    // Next to the target, because a rename replaces a file in one step only within one file
    // system. `backup` must differ from `path`.
    const Path temporary = path.string() + ".tmp";
    if (WriteAndFlush(temporary, bytes) && KeepBackup(path, backup) && Allowed("rename") &&
        ::rename(temporary.c_str(), path.c_str()) == 0) {
        // The new name is on the disk only once its folder is.
        const OpenFile folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
        if (folder.descriptor >= 0) ::fsync(folder.descriptor);
        return true;
    }
    // Logging and removing may change errno, which the caller is promised.
    const int error = errno;
    Log::Error("Cannot write {}: {}", path.string(), std::strerror(error));
    Remove(temporary);
    errno = error;
    return false;
}

Path Files::SetAside(const Path& path) {
    if (!Allowed("set aside")) return {};
    Path aside = path.string() + ".damaged";
    // Tries `x.damaged`, then `x.damaged-2`, `x.damaged-3` and so on, so that earlier damaged
    // copies are kept.
    for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", path.string(), copy);
    return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : Path();
}

Path Files::ProgramFolder() {
    std::error_code ignored;
    // Linux keeps a link to the running program here. If it cannot be read, the answer is an empty
    // path.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

// An empty function switches the faults off again.
void Files::SetFaultInjector(std::function<bool(std::string_view)> shouldFail) {
    faultInjector = std::move(shouldFail);
}

}  // namespace Ostrevan::inline Engine
