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
bool Exists(const Path& path);
bool Remove(const Path& path);

// Writes a temporary file, flushes it to the disk and renames it over `path`, so that whatever happens the file is
// the old one or the new one. With `backup`, the old one stays under that name. A failure is logged.
bool Replace(const Path& path, std::string_view bytes, const Path& backup = {});

// Renames a damaged file to a name that is not taken, and answers that name (empty on failure).
Path SetAside(const Path& path);

// The folder of the running program.
Path ProgramFolder();

// For tests: asked before each operation of Replace ("open", "write", "flush", "backup", "rename"); true fails it.
void SetFaultInjector(std::function<bool(std::string_view operation)> shouldFail);

}  // namespace Files
}  // namespace Ostrevan::inline Engine
