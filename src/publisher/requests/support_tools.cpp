#include "publisher/requests/support_tools.h"

#include "core/text/local_mngr.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "engine/text/unicode.h"
#include "publisher/requests/uuid.h"

using namespace Ostrevan;

namespace Palunex {

namespace {

constexpr std::string_view kUuidKey = "PLX_UUID";
constexpr size_t kShortUuidLength = 12;

const std::string& Setting(std::string_view key) {
    return Settings::Get(key).AsString();
}

void Open(const std::string& address) {
    if (!Device::OpenUrl(address)) Log::Info("Cannot open {}", address);
}

std::string StoreWebPage(std::string_view page, std::string_view id) {
    return fmt::format("{}/store/apps/{}?id={}", Setting("storeSite"), page, Http::EscapeQueryValue(id));
}

}  // namespace

std::string SupportTools::GetCountryCode() {
    return Unicode::ToLower(Device::Country());
}

bool SupportTools::IsKoreanLanguage() {
    return LocalMngr::GetSystemLangauge() == Localization::korean;
}

bool SupportTools::IsKoreanLocalization() {
    return LocalMngr::instance() && LocalMngr::instance()->GetLocalType() == Localization::korean;
}

void SupportTools::Zendesk() {
    Open(Setting("helpDesk") + (IsKoreanLocalization() ? "/hc/ko" : "/hc/en-us"));
}

void SupportTools::OpenFacebookPage() {
    Open(Setting("socialPage"));
}

void SupportTools::OpenYoutubePage() {
    Open(Setting("videoChannel"));
}

void SupportTools::Share(std::string_view title, std::string_view packageName) {
    Open(fmt::format("mailto:?subject={}&body={}", Http::EscapeQueryValue(title),
                     Http::EscapeQueryValue(StoreWebPage("details", packageName))));
}

bool SupportTools::HasUUID() {
    return !Preferences::GetString(kUuidKey).empty();
}

std::string SupportTools::UUID_LONG() {
    if (!HasUUID()) {
        Preferences::SetString(kUuidKey, UUID::M_Create_UUID());
        Preferences::Save();
    }
    return Preferences::GetString(kUuidKey);
}

std::string SupportTools::UUID_SHORT() {
    const std::string uuid = UUID_LONG();
    return uuid.substr(uuid.size() - std::min(uuid.size(), kShortUuidLength));
}

// The name comes from a downloaded catalogue.
void StorePages::OpenMoregameUrl(std::string_view packageName) {
    Open(FormatText(Setting("storePage"), Http::EscapeQueryValue(packageName)));
}

void StorePages::OpenMoregameDeveloperPage() {
    Open(StoreWebPage("dev", Setting("storeDeveloperId")));
}

}  // namespace Palunex
