// A small store of keys and values that lasts between runs. A key read as another kind than it holds gives the
// fallback.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace Ostrevan::inline Engine::Preferences {

// The store belongs to the world, and lives only in memory until it is given a file. A damaged file is set aside.
void Open(const Path& file);
// Whether the file given to Open was there and could not be read. The store then lives only in memory.
bool Unreadable();

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes the changes now. They are also written within seconds, and when the world ends.
void Save();

}  // namespace Ostrevan::inline Engine::Preferences
