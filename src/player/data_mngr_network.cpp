// Requests to the game server, the version check and the network time.
#include <ctime>
#include <iomanip>
#include <sstream>
#include "core/parse.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "player/answer.h"
#include "player/app_version.h"
#include "player/data_mngr.h"
#include "player/event_mngr.h"
#include "player/message_codec.h"

namespace Ostrevan {

namespace {

// Taken as a signal rather than a number: VersionCheck tests for it before it compares versions.
constexpr std::string_view kMaintenanceVersion = "0.0.0";

// Accepts two to four non-negative numbers: "1.2" gives 1 and 2, while "7" and "1.x" give nothing.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    for (const std::string_view piece : Split(text, '.')) {
        const std::optional<int> part = ParseInt(piece);
        if (!part || *part < 0) return std::nullopt;
        parts.push_back(*part);
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

std::optional<double> ParseHttpDate(const std::string& text) {
    // The parser below ignores whatever follows the pattern, so the length check is what turns
    // away longer text.
    if (text.size() != std::string_view("Mon, 28 Dec 2026 12:00:00 GMT").size()) return std::nullopt;
    std::istringstream stream(text);
    // The names of days and months are English in this header, whatever the program's locale is.
    stream.imbue(std::locale::classic());
    std::tm date{};
    if (!(stream >> std::get_time(&date, "%a, %d %b %Y %H:%M:%S GMT"))) return std::nullopt;
    // timegm reads the fields as UTC; mktime would take them for local time.
    return static_cast<double>(timegm(&date));
}

// The order matters: a good response comes here only when its date could not be used, an error
// text means that no answer came, and what remains is a refusal with a status.
void LogRequestFailure(const HttpResponse& response) {
    if (response.Ok()) return Log::Info("The time server's answer has no date.");
    if (!response.error.empty()) return Log::Info("No answer to a request: {}", response.error);
    Log::Warning("HTTP Error({}): the server refused the request", response.status);
}

std::string JsonValue(const std::string& text) {
    constexpr std::string_view kSpecial = "\b\t\n\f\r\"\\";
    // Matches kSpecial position by position: the tab is at 1 in both, and so becomes a backslash
    // and a t. A change to one string needs the same change in the other.
    constexpr std::string_view kEscapes = "btnfr\"\\";
    std::string quoted = "\"";
    for (const char letter : text) {
        const size_t special = kSpecial.find(letter);
        if (special != kSpecial.npos) quoted += '\\';
        quoted += special == kSpecial.npos ? letter : kEscapes[special];
    }
    return quoted + '"';
}

std::string JsonValue(std::integral auto number) {
    return std::to_string(number);
}

}  // namespace

// The path is appended to the configured address as it is, so any slash between them must come
// from one of the two.
void DataMngr::PostToGameServer(std::string_view path, std::string bodyJson, ReplyDelegate callback, bool showError) {
    StartHttp(Settings::Get("gameServer").AsString() + std::string(path), std::move(bodyJson), std::move(callback),
              false, showError);
}

void DataMngr::StartHttp(std::string uri, std::string bodyJson, ReplyDelegate callback, bool background,
                         bool showError) {
    if (!Http::IsReachable(uri)) {
        // The caller gets its empty answer before the error is shown, and no request is started.
        Answer(callback, std::nullopt);
        if (!background && showError) ShowNetworkError();
        return;
    }
    StartStep(HttpRequest("POST", std::move(uri), std::move(bodyJson), std::move(callback), background, showError));
}

// The texts and the callback are taken by value because the coroutine is suspended during the
// fetch, when the caller's variables may be gone. requestKeySet is a plain pointer, so the set has
// to outlive the request.
Task DataMngr::HttpRequest(std::string method, std::string uri, std::string bodyJson, ReplyDelegate callback,
                           bool background, bool showError, IDataMngrUI::Key* requestKey,
                           std::set<IDataMngrUI::Key*>* requestKeySet) {
    Action release;
    // Stays empty for a background request or without screens, so no mark is shown.
    if (_ui && !background) release = HoldRequesting(requestKey ? requestKey : _ui->MakeRequestingKey(true));

    Engine::HttpRequest request;
    request.url = std::move(uri);
    // Copied rather than moved, as the method is read again two lines below.
    request.method = method;
    request.headers.emplace_back("Content-Type: application/json");
    if (method == "POST" || method == "DELETE") request.body = MessageCodec::EncodeMsg(std::move(bodyJson));
    HttpResponse response;
    co_await Http::Fetch(std::move(request), response);
    // The key leaves the set before the callback runs, so the callback sees this request as
    // finished.
    if (requestKey && requestKeySet) requestKeySet->erase(requestKey);

    if (response.Ok()) {
        Answer(callback, MessageCodec::DecodeMsg(response.body));
    } else {
        LogRequestFailure(response);
        Answer(callback, std::nullopt);
        if (!background && showError) ShowRequestFailure(response);
    }
    // The mark is taken down last, after the callback and the error message, on success and
    // failure alike.
    Answer(release);
}

// Needs _ui to be set, which both callers check. The returned action undoes the mark and must be
// run once the request is over.
DataMngr::Action DataMngr::HoldRequesting(IDataMngrUI::Key* key) {
    _ui->ShowRequesting(key);
    // The key belongs to the screens that made it, which a restart may have replaced by then.
    return [ui = _ui, key] {
        if (ui) ui->HideRequesting(key);
    };
}

void DataMngr::ShowRequestFailure(const HttpResponse& response) {
    // No error text means the server did answer but refused, so the message differs from the one
    // for a lost connection.
    if (response.error.empty()) return ShowError(kRequestFailedText);
    ShowNetworkError();
}

bool DataMngr::CheckInternetReachable(bool showError) {
    if (Http::IsReachable(Settings::Get("gameServer").AsString())) return true;
    if (showError) ShowNetworkError();
    return false;
}

void DataMngr::GetNetworkTime(TimeDelegate callback, bool background, float requestingMarkDelay) {
    if (!Http::IsReachable(Settings::Get("timeServer").AsString())) {
        Answer(callback, false, 0);
        if (!background) ShowNetworkError();
        return;
    }
    StartStep(GettingNetworkTime(std::move(callback), background, requestingMarkDelay));
}

Task DataMngr::GettingNetworkTime(TimeDelegate callback, bool background, float requestingMarkDelay) {
    Action release;
    if (_ui && !background) release = HoldRequesting(_ui->MakeRequestingKeyWithDelay(requestingMarkDelay));

    Engine::HttpRequest request;
    request.url = Settings::Get("timeServer").AsString();
    HttpResponse response;
    co_await Http::Fetch(std::move(request), response);

    // The time comes from the answer's date header, which has whole seconds.
    const std::optional<double> time = response.Ok() ? ParseHttpDate(response.Header("date")) : std::nullopt;
    if (time) {
        // A clock that is already running is not set again.
        if (callback && !EventMngr::instance()->IsOn()) EventMngr::instance()->SetNetworkTime(*time);
        Answer(callback, true, *time);
    } else {
        LogRequestFailure(response);
        Answer(callback, false, 0);
        if (!background) ShowRequestFailure(response);
    }
    Answer(release);
}

// Runs in the background, so neither a mark nor an error is shown. On a failure the event clock
// stays off, and a later call tries again.
void DataMngr::CheckEventTime() {
    if (EventMngr::instance()->IsOn()) return;
    const auto setTime = [](bool success, double time) {
        if (success) EventMngr::instance()->SetNetworkTime(time);
    };
    GetNetworkTime(setTime, true, kTimeRequestMarkDelay);
}

std::string DataMngr::SimpleJsonConverter(const JsonPairs& pairs) {
    std::string text;
    for (const auto& [name, value] : pairs) {
        // The empty text shows that this is the first pair, which opens the brace; later ones get
        // a comma. The pairs id 7 and name ann give {"id":7,"name":"ann"}. Names are not escaped,
        // so they must not contain quotes.
        text += fmt::format("{}\"{}\":{}", text.empty() ? '{' : ',', name,
                            std::visit([](const auto& held) { return JsonValue(held); }, value));
    }
    // No pairs give an empty text, not a pair of braces.
    return text.empty() ? text : text + '}';
}

// An id that is already set is kept. Text that is no number leaves it at 0, and the result is
// false. cert is emptied in each case, so the caller cannot use it again.
bool DataMngr::TakePlayerId(std::string& cert) {
    if (_user->id == 0) _user->id = ParseNumber<uint64_t>(cert).value_or(0);
    cert.clear();
    return _user->id != 0;
}

bool DataMngr::VersionCheck(std::string_view app_version) {
    if (app_version == kMaintenanceVersion) {
        ShowServerMaintenance();
        return false;
    }
    const std::optional<int> order = VersionCompare(app_version, kAppVersion);
    if (!order) ShowNetworkError();
    // An empty optional sorts below every number, so this is false when a version could not be
    // read.
    if (order > 0) ShowVersionError();
    // For the same reason the first test is needed: without it, an unreadable version would pass
    // as old enough.
    return order && order <= 0;
}

std::optional<int> DataMngr::VersionCompare(std::string_view versionA, std::string_view versionB) {
    const auto a = ParseVersion(versionA);
    const auto b = ParseVersion(versionB);
    if (!a || !b) return std::nullopt;
    // Parts are compared as numbers, so 1.2 is below 1.10. A missing part also counts as lower:
    // 1.2 is below 1.2.0. The last comparison turns into 1 or 0.
    return *a < *b ? -1 : *a > *b;
}

}  // namespace Ostrevan
