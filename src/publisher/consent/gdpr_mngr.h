#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Palunex {

// Decides once a run, from the network country, whether the player must be asked for consent under the EU's rules,
// and keeps the answer in the preference store. A start outside the list, or without a country, turns the question
// off for good. One lives in each world.
class GdprMngr {
public:
    static constexpr std::array<std::string_view, 31> eu_country = {
        "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE",
        "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO"};
    static constexpr std::string_view kPagePath = "/GdprServer/aosdesc.html";
    static constexpr std::string_view kOtherPlatformPagePath = "/GdprServer/iosdesc.html";

    GdprMngr() { Init(); }
    static GdprMngr& Instance();

    // Whether the consent screen must be shown now; settles the stored flags.
    bool checkGdprOn();
    void setAgree();
    void setDisAgree();
    void setNoEu();
    // Opens the page that explains the consent.
    void goDetailView();
    // Asks a server whether this address needs consent; a reply that begins with "Y" says yes.
    void checkIp(const std::string& str_url);
    void gdpr_openUrl(const std::string& url);

    static std::string GDPR_URL_AOS();
    static std::string GDPR_URL_IOS();

    bool isEu = false;
    bool isNoCountryCode = false;
    bool isGDPROptionBtnOn = false;
    bool isGdprPopOn = false;
    bool isGdprIpChecking = false;
    bool isGdprIpCheckTimerEnd = false;

private:
    void Init();
    bool IsEuCountry() const;
    void SwitchOff();
    void onGdprCheckIpTimer(int check);
    void OnGdprReply(int check, bool ok, const std::string& body);

    // A timer or a reply of an earlier check is dropped.
    int _check = 0;
};

}  // namespace Palunex
