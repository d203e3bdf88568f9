// Whole-file reads and safe replacement.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrevan::inline Engine {

using Path = std::filesystem::path;

namespace Files {

// None when the file is missing or cannot be read.
std::optional<std::string> Read(const Path& path);

// How reading a stored file went. Only `Read` means the bytes are the file's; a file that cannot be read is no
// proof of damage, and is left as it is.
struct Stored {
    enum class Status { Read, Missing, Unreadable, NotRegular, TooLarge };
    Status status = Status::Missing;
    std::string bytes;
    int error = 0;  // The errno of an unreadable file.

    bool read() const { return status == Status::Read; }
    // For the log.
    std::string Describe(const Path& path) const;
};

// Reads a regular file of at most `maxBytes`; a device, a pipe or a folder is not opened for reading. A failed read
// is tried again a few times.
Stored ReadStored(const Path& path, size_t maxBytes);
bool Exists(const Path& path);
bool Remove(const Path& path);

// Writes a temporary file, flushes it to the disk and renames it over `path`, so that whatever happens the file is
// the old one or the new one. With `backup`, the old one stays under that name. A failure is logged, and errno
// tells why.
bool Replace(const Path& path, std::string_view bytes, const Path& backup = {});

// Renames a damaged file to a name that is not taken, and answers that name (empty on failure).
Path SetAside(const Path& path);

// The folder of the running program.
Path ProgramFolder();

// For tests: asked before each operation of Replace ("open", "write", "flush", "backup", "rename"), of ReadStored
// ("read open", "read") and of SetAside ("set aside"); true fails it.
void SetFaultInjector(std::function<bool(std::string_view operation)> shouldFail);

}  // namespace Files
}  // namespace Ostrevan::inline Engine
