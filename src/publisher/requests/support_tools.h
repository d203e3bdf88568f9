#pragma once

#include <string>
#include <string_view>

namespace Palunex {

// The publisher's links, and what it asks about the device.
class SupportTools {
public:
    // Two small letters; empty when the device does not say.
    static std::string GetCountryCode();
    // The device's language, and the game's.
    static bool IsKoreanLanguage();
    static bool IsKoreanLocalization();

    static void Zendesk();
    static void OpenFacebookPage();
    static void OpenYoutubePage();
    // Starts a message that holds the app's store page.
    static void Share(std::string_view title, std::string_view packageName);

    // The installation's identifier, made when it is first asked for, and its last twelve characters.
    static std::string UUID_LONG();
    static std::string UUID_SHORT();
    static bool HasUUID();
};

// The publisher's pages in the store. The catalogue's manager offers these as its own.
class StorePages {
public:
    static void OpenMoregameUrl(std::string_view packageName);
    static void OpenMoregameDeveloperPage();
};

}  // namespace Palunex
