// Coupons and the support desk's reward. Both know a player by the short identifier.
#pragma once

#include "server/request.h"

namespace Ostrevan::Server::Publisher {

// "OK" and the coupon's type, "ERR1" for an unknown code, or "ERR2" for one that this player has used.
Reply CheckCoupon(Request& request, const std::string& player, const std::string& code);
// The gems that are still owed to the player, as a decimal number.
Reply PaySupportReward(Request& request, const std::string& player);

}  // namespace Ostrevan::Server::Publisher
