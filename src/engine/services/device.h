// What the game asks of the machine it runs on.
#pragma once

#include <functional>
#include <string>

#include "engine/base/files.h"

namespace Ostrevan::inline Engine::Device {

// The user's first language as a code with an optional country: "en", "pt_BR", "zh_TW"; the setting "locale" when it
// names one.
std::string Locale();
// Two capital letters from the setting "country" or else the locale; empty when neither says.
std::string Country();
// Replaces the locale for the rest of this world's life.
void SetLocale(std::string locale);

// For a report to the support: "x86_64", "Linux 6.1".
std::string Model();
std::string OperatingSystem();

// Where this user's files for that program belong; empty when there is no such place.
Path UserFolder(const std::string& organisation, const std::string& program);

// Without a window the clipboard is the program's own.
std::string GetClipboard();
void SetClipboard(const std::string& text);

// Hands an address with a scheme to the system's opener, as one argument and never through a shell.
bool OpenUrl(const std::string& url);
// Replaces the opener for the rest of this world's life.
void SetUrlOpener(std::function<bool(const std::string&)> opener);

}  // namespace Ostrevan::inline Engine::Device
