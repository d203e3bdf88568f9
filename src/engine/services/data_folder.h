// The folder of the player's files.
#pragma once

#include <optional>
#include <string>

#include "engine/base/files.h"

namespace Ostrevan::inline Engine::DataFolder {

// Makes the folder and holds it against other programs until the world ends. On failure, a sentence for the player.
std::optional<std::string> Open(const Path& folder);
// Until one is opened, a fresh folder that goes with the world.
const Path& Get();

}  // namespace Ostrevan::inline Engine::DataFolder
