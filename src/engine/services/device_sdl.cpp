#include <SDL.h>
#include <sys/utsname.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"

namespace Ostrevan::inline Engine::Device {
namespace {

template <class T>
using SdlPtr = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

struct State {
    std::string locale;
    std::string clipboard;
    std::function<bool(const std::string&)> opener = [](const std::string& url) {
        return SDL_OpenURL(url.c_str()) == 0;
    };
};

State& TheState() {
    return World::Current().Service<State>();
}

bool HasWindowSystem() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

// Without a scheme the opener would take the text for a file or an option.
bool HasScheme(std::string_view url) {
    const size_t end = url.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    return end > 0 && end != url.npos && url[end] == ':';
}

}  // namespace

std::string Locale() {
    if (const std::string& chosen = Settings::Get("locale").AsString(); !chosen.empty()) return chosen;
    if (!TheState().locale.empty()) return TheState().locale;
    const SdlPtr<SDL_Locale> locales(SDL_GetPreferredLocales());
    if (!locales || !locales->language) return "en";
    return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

std::string Country() {
    if (const std::string& chosen = Settings::Get("country").AsString(); !chosen.empty()) return chosen;
    const std::string locale = Locale();
    const size_t separator = locale.find('_');
    return separator == locale.npos ? "" : locale.substr(separator + 1);
}

void SetLocale(std::string locale) {
    TheState().locale = std::move(locale);
}

std::string Model() {
    utsname system{};
    return uname(&system) == 0 ? system.machine : "";
}

std::string OperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? std::string(system.sysname) + ' ' + system.release : SDL_GetPlatform();
}

Path UserFolder(const std::string& organisation, const std::string& program) {
    const SdlPtr<char> folder(SDL_GetPrefPath(organisation.c_str(), program.c_str()));
    return folder ? folder.get() : "";
}

std::string GetClipboard() {
    return HasWindowSystem() ? SdlPtr<char>(SDL_GetClipboardText()).get() : TheState().clipboard;
}

void SetClipboard(const std::string& text) {
    TheState().clipboard = text;
    if (HasWindowSystem()) SDL_SetClipboardText(text.c_str());
}

bool OpenUrl(const std::string& url) {
    if (HasScheme(url) && TheState().opener(url)) return true;
    Log::Warning("Cannot open the address '{}'", url);
    return false;
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) {
    TheState().opener = std::move(opener);
}

}  // namespace Ostrevan::inline Engine::Device
