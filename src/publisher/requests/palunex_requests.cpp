#include "publisher/requests/palunex_requests.h"

#include "engine/base/log.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"

using namespace Ostrevan;

namespace Palunex {

namespace {

constexpr float kRewardTimeout = 5;

HttpRequest PostTo(const std::string& page) {
    HttpRequest request;
    request.url = Settings::Get("publisherServer").AsString() + "/PalunexGameData/" + page;
    request.method = "POST";
    return request;
}

// Empty on failure.
std::string ReplyOf(const HttpResponse& response) {
    if (response.Ok()) return response.body;
    Log::Info("HTTP Error: {}", response.error.empty() ? std::to_string(response.status) : response.error);
    return {};
}

}  // namespace

Task PalunexCoupon::HttpPost(std::string coupon_code, std::string player,
                             std::function<void(bool, const std::string&)> callback) {
    HttpRequest request = PostTo("CouponCheck.aspx?coupon=" + Http::EscapeQueryValue(coupon_code));
    request.headers.push_back("X-Player: " + Http::EscapeQueryValue(player));
    HttpResponse response;
    co_await Http::Fetch(std::move(request), response);
    callback(response.Ok(), ReplyOf(response));
}

Task PalunexDoor::HttpPost(std::string player, std::function<void(const std::string&)> callback) {
    HttpRequest request = PostTo("GameReward.aspx");
    request.headers.emplace_back("Content-Type: application/x-www-form-urlencoded");
    request.body = fmt::format("idx={}&gameid={}", Http::EscapeQueryValue(player),
                               Http::EscapeQueryValue(Settings::Get("publisherGameId").AsString()));
    request.timeout = kRewardTimeout;
    HttpResponse response;
    co_await Http::Fetch(std::move(request), response);
    if (response.Ok()) Log::Info("Support reward: {}", response.body);
    callback(ReplyOf(response));
}

}  // namespace Palunex
