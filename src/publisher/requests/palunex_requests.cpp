#include "publisher/requests/palunex_requests.h"

#include "engine/base/log.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"

using namespace Ostrevan;

namespace Palunex {

namespace {

constexpr float kRewardTimeout = 5;

HttpRequest PostTo(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    request.method = "POST";
    return request;
}

std::string GameDataPage(std::string_view page) {
    return Settings::Get("publisherServer").AsString() + "/PalunexGameData/" + std::string(page);
}

// Empty on failure.
std::string ReplyOf(const HttpResponse& response) {
    if (response.Ok()) return response.body;
    Log::Info("HTTP Error: {}", response.error.empty() ? std::to_string(response.status) : response.error);
    return {};
}

}  // namespace

std::string PalunexCoupon::SERVER_URL_PREFIX() {
    return GameDataPage("CouponCheck.aspx");
}

std::string PalunexDoor::SERVER_URL() {
    return GameDataPage("GameReward.aspx");
}

std::string PalunexDoor::GAMEID() {
    return Settings::Get("publisherGameId").AsString();
}

Task PalunexCoupon::HttpPost(std::string coupon_code, std::string player,
                             std::function<void(bool, const std::string&)> callback) {
    HttpRequest request = PostTo(SERVER_URL_PREFIX() + "?coupon=" + Http::EscapeQueryValue(coupon_code));
    request.headers.push_back("X-Player: " + Http::EscapeQueryValue(player));
    HttpResponse response;
    co_await Http::Fetch(std::move(request), response);
    callback(response.Ok(), ReplyOf(response));
}

Task PalunexDoor::HttpPost(std::string player, std::function<void(const std::string&)> callback) {
    HttpRequest request = PostTo(SERVER_URL());
    request.headers.emplace_back("Content-Type: application/x-www-form-urlencoded");
    request.body = fmt::format("idx={}&gameid={}", Http::EscapeQueryValue(player), Http::EscapeQueryValue(GAMEID()));
    request.timeout = kRewardTimeout;
    HttpResponse response;
    co_await Http::Fetch(std::move(request), response);
    if (response.Ok()) Log::Info("Support reward: {}", response.body);
    callback(ReplyOf(response));
}

}  // namespace Palunex
