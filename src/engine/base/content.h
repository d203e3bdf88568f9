// The baked files that ship with the game, named by their path under the content folder ("DB/db - Card").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace Ostrevan::inline Engine::Content {

// "content" beside the program, unless set.
const Path& Folder();
void SetFolder(Path folder);
// Whether a bake ran to its end there.
bool IsBaked();
inline constexpr std::string_view kBakedStamp = "baked.stamp";

// None for a missing file; nothing is logged.
std::optional<std::string> Read(std::string_view path);
bool Exists(std::string_view path);
// The paths of all files under a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace Ostrevan::inline Engine::Content
