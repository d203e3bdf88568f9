#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <list>

#include "engine/base/format.h"
#include "engine/scene/world.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr float kFallbackTimeout = 10;
constexpr size_t kLargestBody = 16 << 20;
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";
constexpr const char* kThisMachine = "localhost,127.0.0.1,::1";

// Owns something that curl made, and frees it with curl's own function.
template <class T, auto Free>
using CurlPtr = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

bool IsThisMachine(const std::string& url) {
    const CurlPtr<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0))
        return false;
    const std::string host = CurlPtr<char, curl_free>(text).get();
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

struct Transfer {
    Transfer(const HttpRequest& request, std::function<void(const HttpResponse&)> callback)
        : done(std::move(callback)) {
        for (const std::string& line : request.headers)
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        headers.reset(curl_slist_append(headers.release(), "Expect:"));
        const float timeout = request.timeout > 0 ? request.timeout : Settings::Get("requestTimeout").AsFloat();

        CURL* curl = easy.get();
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(CeilToInt((timeout > 0 ? timeout : kFallbackTimeout) * 1000)));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, TakeBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, TakeHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response);
        if (IsThisMachine(request.url)) curl_easy_setopt(curl, CURLOPT_NOPROXY, kThisMachine);
        if (request.method == "HEAD") {
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET") {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body.data());
            if (request.method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
    }

    static size_t TakeBody(char* bytes, size_t, size_t count, HttpResponse* response) {
        response->body.append(bytes, count);
        return response->body.size() <= kLargestBody ? count : 0;
    }

    static size_t TakeHeader(char* bytes, size_t, size_t count, HttpResponse* response) {
        const std::string_view line(bytes, count);
        const size_t colon = line.find(':');
        if (colon == line.npos) return count;
        std::string name(line.substr(0, colon));
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        response->headers[name] = Trim(line.substr(colon + 1));
        return count;
    }

    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (result != CURLE_OK) response = {.error = curl_easy_strerror(result)};
        ended = true;
    }

    CurlPtr<curl_slist, curl_slist_free_all> headers;
    CurlPtr<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    HttpResponse response;
    std::function<void(const HttpResponse&)> done;
    bool ended = false;
};

class Client {
public:
    Client() {
        World::Current().AddHook(FramePhase::Begin, [this] { Deliver(); });
    }
    ~Client() {
        for (const Transfer& transfer : _transfers) curl_multi_remove_handle(_multi.get(), transfer.easy.get());
    }

    void Send(const HttpRequest& request, std::function<void(const HttpResponse&)> done) {
        if (!_multi) _multi.reset(curl_multi_init());
        Transfer& transfer = _transfers.emplace_back(request, std::move(done));
        if (curl_multi_add_handle(_multi.get(), transfer.easy.get()) != CURLM_OK) transfer.End(CURLE_FAILED_INIT);
    }

    void WaitForAnswers() {
        constexpr int kPollMs = 50;
        for (Poll(); !std::ranges::all_of(_transfers, &Transfer::ended); Poll())
            curl_multi_poll(_multi.get(), nullptr, 0, kPollMs, nullptr);
    }

private:
    void Poll() {
        if (_transfers.empty()) return;
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            CURL* easy = message->easy_handle;
            std::ranges::find(_transfers, easy, [](const Transfer& transfer) {
                return transfer.easy.get();
            })->End(message->data.result);
            curl_multi_remove_handle(_multi.get(), easy);
        }
    }

    // In the order they were sent. A callback may send again, so the ended ones leave the list first.
    void Deliver() {
        Poll();
        std::list<Transfer> ended;
        for (auto next = _transfers.begin(); next != _transfers.end();) {
            const auto transfer = next++;
            if (transfer->ended) ended.splice(ended.end(), _transfers, transfer);
        }
        for (const Transfer& transfer : ended) {
            if (transfer.done) transfer.done(transfer.response);
        }
    }

    CurlPtr<CURLM, curl_multi_cleanup> _multi;
    std::list<Transfer> _transfers;
};

}  // namespace

std::string HttpResponse::Header(const std::string& name) const {
    const auto entry = headers.find(name);
    return entry == headers.end() ? std::string() : entry->second;
}

void Http::Send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    World::Current().Service<Client>().Send(request, std::move(done));
}

Task Http::Fetch(HttpRequest request, HttpResponse& response) {
    // Shared, since the step may be stopped before the answer comes.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    Send(std::move(request), [answer](const HttpResponse& received) { *answer = received; });
    while (!*answer) co_await NextFrame();
    response = std::move(**answer);
}

void Http::WaitForAnswers() {
    World::Current().Service<Client>().WaitForAnswers();
}

bool Http::IsReachable(const std::string& url) {
    ifaddrs* first = nullptr;
    if (IsThisMachine(url) || ::getifaddrs(&first) != 0) return true;
    const CurlPtr<ifaddrs, ::freeifaddrs> all(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

std::string Http::EscapeQueryValue(std::string_view value) {
    if (value.empty()) return {};
    const CurlPtr<char, curl_free> escaped(curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())));
    return escaped ? escaped.get() : "";
}

}  // namespace Ostrevan::inline Engine
