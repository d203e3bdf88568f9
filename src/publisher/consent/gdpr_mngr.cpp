/*
 * Decides whether the consent pop-up is due and keeps the player's answer in the preferences. Init
 * must run first: it stores the country and derives the flags that checkGdprOn reads. The stored
 * check mark decides whether checkGdprOn looks at the country at all, and the answer methods set
 * it along with the agreement. checkIp asks a server instead, and its reply races a timer;
 * whichever comes first settles that check.
 */
#include "publisher/consent/gdpr_mngr.h"

#include <cctype>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "publisher/requests/support_tools.h"

using namespace Ostrevan;

namespace Palunex {

namespace {

constexpr const char* kCountryKey = "GDPR_COUNTRY";
constexpr const char* kAgreeKey = "GDPR_AGREE";
constexpr const char* kCheckOnKey = "GDPR_CHECK_ON";
constexpr float kIpCheckSeconds = 3;

void Store(const char* key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

}  // namespace

GdprMngr& GdprMngr::Instance() {
    return World::Current().Service<GdprMngr>();
}

std::string GdprMngr::GDPR_URL_AOS() {
    return Settings::Get("consentServer").AsString() + std::string(kPagePath);
}

std::string GdprMngr::GDPR_URL_IOS() {
    return Settings::Get("consentServer").AsString() + std::string(kOtherPlatformPagePath);
}

void GdprMngr::Init() {
    isGdprIpChecking = isGdprIpCheckTimerEnd = isEu = isNoCountryCode = isGDPROptionBtnOn = isGdprPopOn = false;
    const std::string country = SupportTools::GetCountryCode();
    // Stored before IsEuCountry is called, because that method reads the country from the
    // preferences.
    Preferences::SetString(kCountryKey, country);
    Preferences::Save();
    isGDPROptionBtnOn = Preferences::GetInt(kAgreeKey) != 0;
    isEu = IsEuCountry();
    isNoCountryCode = country.empty() || country == "null";
    isGdprPopOn = false;
}

// Only the first two letters count, and only the country's side is raised to upper case, so the
// entries of `eu_country` must be in upper case.
bool GdprMngr::IsEuCountry() const {
    const std::string country = Preferences::GetString(kCountryKey);
    if (country.size() < 2) return false;
    for (std::string_view code : eu_country) {
        if (std::toupper(static_cast<unsigned char>(country[0])) == code[0] &&
            std::toupper(static_cast<unsigned char>(country[1])) == code[1])
            return true;
    }
    return false;
}

void GdprMngr::SwitchOff() {
    Store(kAgreeKey, 0);
    Store(kCheckOnKey, 0);
    isGDPROptionBtnOn = false;
}

bool GdprMngr::checkGdprOn() {
    // The default of 1 makes a new installation go through the check. After setAgree or SwitchOff
    // the stored 0 ends it here.
    if (Preferences::GetInt(kCheckOnKey, 1) == 0) return false;
    if (!isNoCountryCode && isEu) {
        isGDPROptionBtnOn = isGdprPopOn = true;
        return true;
    }
    SwitchOff();
    return false;
}

void GdprMngr::setAgree() {
    Store(kAgreeKey, 1);
    Store(kCheckOnKey, 0);
    isGDPROptionBtnOn = true;
    isGdprPopOn = false;
}

// Leaves the check mark at 1, so unlike after setAgree, checkGdprOn can ask again.
void GdprMngr::setDisAgree() {
    Store(kAgreeKey, 0);
    Store(kCheckOnKey, 1);
    isGDPROptionBtnOn = false;
}

void GdprMngr::setNoEu() {
    SwitchOff();
}

void GdprMngr::goDetailView() {
    gdpr_openUrl(GDPR_URL_AOS());
}

void GdprMngr::gdpr_openUrl(const std::string& url) {
    if (!Device::OpenUrl(url)) Log::Info("Cannot open {}", url);
}

void GdprMngr::checkIp(const std::string& str_url) {
    isGdprIpChecking = true;
    isGdprIpCheckTimerEnd = false;
    // A new number makes the timer and the reply of an earlier check count for nothing.
    const int check = ++_check;
    // `self` and `check` are parameters and not captures: a coroutine copies its parameters into
    // its frame, while the captures would go with the temporary lambda at the first wait.
    World::Current().StartStep([](GdprMngr* self, int check) -> Task {
        co_await Seconds(kIpCheckSeconds);
        self->onGdprCheckIpTimer(check);
    }(this, check));
    HttpRequest request;
    request.url = str_url;
    request.headers.emplace_back("Content-Type: application/json");
    Http::Send(std::move(request),
               [this, check](const HttpResponse& response) { OnGdprReply(check, response.Ok(), response.body); });
}

void GdprMngr::onGdprCheckIpTimer(int check) {
    // Does nothing when the reply came first, since that has cleared isGdprIpChecking.
    if (check != _check || !isGdprIpChecking) return;
    isGdprIpChecking = false;
    isGdprIpCheckTimerEnd = true;
    SwitchOff();
}

void GdprMngr::OnGdprReply(int check, bool ok, const std::string& body) {
    if (check != _check) return;
    isGdprIpChecking = false;
    // A reply after the 3 seconds, say at 4, changes no setting: the timer has already switched
    // everything off.
    if (isGdprIpCheckTimerEnd) return;
    // Only a body that starts with a capital "Y" turns the pop-up on. A failed request counts as a
    // no.
    if (!ok || !body.starts_with('Y')) return SwitchOff();
    isGDPROptionBtnOn = isGdprPopOn = true;
}

}  // namespace Palunex
