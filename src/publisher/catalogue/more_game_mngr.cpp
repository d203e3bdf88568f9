/*
 * Loads the catalogue in two requests and answers questions about it. Init lists the installed
 * apps and asks for the main file; its reply leads to the address of this app's category, and the
 * category's reply becomes `m_data`, whose pictures then load through GetData. Both replies carry
 * the load number they were started with and are ignored once it has changed. IsReady and
 * IsInstalledPackage call Init themselves, so callers need not do so first, but `data()` is null
 * until the category has arrived.
 */
#include "publisher/catalogue/more_game_mngr.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/services/http.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "publisher/catalogue/catalogue_random.h"
#include "publisher/requests/support_tools.h"

using namespace Ostrevan;

namespace Palunex {

namespace {

constexpr const char* kFirstOpenKey = "PLX_FIRST_OPEN";
constexpr std::string_view kNone = "none";

// Tests only the start of the text, so "none" followed by more letters also counts as none.
bool IsNone(const std::string& text) {
    return text.starts_with(kNone);
}

bool IsWebAddress(const std::string& uri) {
    return uri.starts_with("http://") || uri.starts_with("https://");
}

// The text of a member that must be one; none otherwise.
const std::string* TextMember(const Json& object, const std::string& key) {
    // The result points into `object`, so it is valid only while that JSON lives.
    const Json* value = object.IsObject() ? object.Find(key) : nullptr;
    return value && value->IsString() ? &value->AsString() : nullptr;
}

HttpRequest JsonGet(const std::string& uri) {
    HttpRequest request;
    request.url = uri;
    request.headers.emplace_back("Content-Type: application/json");
    return request;
}

std::string ErrorOf(const HttpResponse& response) {
    return response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
}

}  // namespace

MoreGameMngr* MoreGameMngr::instance() {
    return &World::Current().Service<MoreGameMngr>();
}

std::string MoreGameMngr::MORE_MAIN_URL() {
    return Settings::Get("contentServer").AsString() + "/moregame/main.json";
}

void MoreGameMngr::Init() {
    if (m_inited) return;
    CheckInstalledPackage();
    Connect_CDN();
    m_inited = true;
}

// The platform's list of apps stands in a setting here; only the publisher's own apps are kept.
void MoreGameMngr::CheckInstalledPackage() {
    for (const Json& app : Settings::Get("installedApps").Elements()) {
        if (app.IsString() && app.AsString().find(".palunex.") != std::string::npos)
            m_installedSet.insert(app.AsString());
    }
}

void MoreGameMngr::Connect_CDN() {
    m_data.reset();
    m_firstCall = true;
    // Raising the number makes the replies of any earlier load fail their comparison, so they
    // cannot replace the data of this one.
    const int load = ++m_load;
    GetString(MORE_MAIN_URL(), {}, [this, load](const std::optional<std::string>& text) {
        if (load == m_load) OnMainReply(text);
    });
}

void MoreGameMngr::OnMainReply(const std::optional<std::string>& text) {
    if (!text) return;
    const std::optional<Json> json = Json::Parse(*text);
    if (!json || !json->IsObject() || json->Size() == 0) {
        Log::Warning("json parse failed");
        return;
    }
    // Two lookups: the app's package id gives a category name under APPS, and that name gives the
    // category's address under CATEGORYS. A missing entry or "none" at either step ends the load,
    // and `m_data` stays null.
    const std::string* category = TextMember((*json)["APPS"], Settings::Get("packageId").AsString());
    if (!category || IsNone(*category)) return;
    const std::string* address = TextMember((*json)["CATEGORYS"], *category);
    if (!address || IsNone(*address)) return;
    const int load = m_load;
    GetString(*address, {}, [this, load](const std::optional<std::string>& reply) {
        if (load == m_load) OnCategoryReply(reply);
    });
}

void MoreGameMngr::OnCategoryReply(const std::optional<std::string>& text) {
    if (!text) return;
    // `m_data` is what keeps the record alive. The pictures' callbacks hold it only weakly.
    m_data = MoreGame_Data::FromJson(*text);
    MoreGame_Data::Generate(m_data);
}

bool MoreGameMngr::IsReady() {
    Init();
    if (!m_firstCall) return m_data && m_data->IsReady();
    // Cleared before the data is tested, so a first ask that comes too early still uses up the
    // draw. Later asks depend on the record alone.
    m_firstCall = false;
    if (!m_data || !m_data->IsReady()) return false;
    const int draw = CatalogueRandom().Range(0, 100);
    // With a RATE of 30 the draws 0 to 29 pass and 30 does not. A RATE of 0 never passes.
    return m_data->RATE >= draw + 1;
}

bool MoreGameMngr::IsFirst() {
    if (Preferences::GetInt(kFirstOpenKey) != 0) return false;
    Preferences::SetInt(kFirstOpenKey, 1);
    Preferences::Save();
    return true;
}

bool MoreGameMngr::IsInstalledPackage(const std::string& packageName) {
    Init();
    return m_installedSet.contains(packageName);
}

// `done` receives the body, or none when the address is no web address or the request failed.
void MoreGameMngr::Get(const std::string& uri, std::function<void(const std::string*)> done) {
    if (!IsWebAddress(uri)) {
        Log::Info("Not fetched, not a web address: {}", uri);
        // Answers after the frame, so that `done` does not run while the caller is still inside
        // its own request.
        World::Current().AfterFrame([done] { done(nullptr); });
        return;
    }
    Http::Send(JsonGet(uri), [done](const HttpResponse& response) {
        if (!response.Ok()) {
            Log::Info("{}", ErrorOf(response));
            return done(nullptr);
        }
        // The pointer refers to the response's body and is meant for the duration of the call.
        // GetString and GetData hand on the text itself.
        done(&response.body);
    });
}

void MoreGameMngr::GetString(const std::string& uri, std::string_view /*bodyData*/,
                             std::function<void(const std::optional<std::string>&)> callback) {
    Get(uri, [callback](const std::string* body) { callback(body ? std::optional(*body) : std::nullopt); });
}

// A failure and an empty body look the same here. GetString keeps them apart.
void MoreGameMngr::GetData(const std::string& uri, std::string_view /*bodyData*/,
                           std::function<void(const std::string&)> callback) {
    Get(uri, [callback](const std::string* body) { callback(body ? *body : std::string()); });
}

void MoreGameMngr::OpenMoregameUrl(std::string_view packageName) {
    StorePages::OpenMoregameUrl(packageName);
}

void MoreGameMngr::OpenMoregameDeveloperPage() {
    StorePages::OpenMoregameDeveloperPage();
}

}  // namespace Palunex
