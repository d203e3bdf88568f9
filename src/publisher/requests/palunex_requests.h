// The two requests to the publisher's server. Each hands over the reply as it came; `player` is the profile's short
// identifier.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/task.h"

namespace Palunex {

// Checks a coupon and uses it up. The reply is "OK" and a coupon type, or "ERR" and a reason.
class PalunexCoupon {
public:
    // The coupon check of the publisher's game-data server.
    static std::string SERVER_URL_PREFIX();
    static Ostrevan::Task HttpPost(std::string coupon_code, std::string player,
                                   std::function<void(bool success, const std::string& reply)> callback);
};

// Collects the gems that the support desk holds for the player. The reply is their number, or empty on failure.
class PalunexDoor {
public:
    // The reward request of the same server, and the game's number at the publisher's reward service.
    static std::string SERVER_URL();
    static std::string GAMEID();
    static Ostrevan::Task HttpPost(std::string player, std::function<void(const std::string& reply)> callback);
};

}  // namespace Palunex
