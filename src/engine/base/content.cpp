/*
 * Joins each path onto one root folder, which is set up at first use and which SetFolder replaces
 * for later calls.
 */
#include "engine/base/content.h"

#include <algorithm>

namespace Ostrevan::inline Engine::Content {
namespace {

Path& Root() {
    static Path root = Files::ProgramFolder() / "content";
    return root;
}

}  // namespace

const Path& Folder() {
    return Root();
}

void SetFolder(Path folder) {
    Root() = std::move(folder);
}

bool IsBaked() {
    return Exists(kBakedStamp);
}

std::optional<std::string> Read(std::string_view path) {
    return Files::Read(Root() / path);
}

bool Exists(std::string_view path) {
    return Files::Exists(Root() / path);
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> paths;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Root() / folder, ignored)) {
        // Relative to the root, not to `folder`, and with forward slashes, so that the results can
        // go straight to Read.
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(Root()).generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace Ostrevan::inline Engine::Content
