/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "engine/base/temp_folder.h"

#include <cstdlib>

#include "engine/base/log.h"

namespace Ostrevan::inline Engine {

TempFolder::TempFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "ostrevan-XXXXXX").string();
    if (!::mkdtemp(name.data())) Log::Error("Cannot make the folder {}", name);
    // Copied only now, because mkdtemp writes the final name into `name`.
    _path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Ostrevan::inline Engine
