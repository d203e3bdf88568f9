// The shipped settings.json, with the player's own copy laid over it.
#pragma once

#include "engine/base/files.h"
#include "engine/base/json.h"

namespace Ostrevan::inline Engine::Settings {

// A key that the defaults lack, or a value of another kind than theirs, is reported and ignored.
void Override(const Path& file);
// Whether a file given to Override was there and could not be read, so that the defaults stand.
bool Unreadable();
// Null for an unknown key.
const Json& Get(std::string_view key);
// For the rest of this world's life; nothing is stored.
void Set(std::string_view key, Json value);

}  // namespace Ostrevan::inline Engine::Settings
