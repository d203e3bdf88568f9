/*
 * Answers coupon checks and support claims from lists in the settings, and keeps in the database
 * what a player has had, under a hash of the identifier.
 */
#include "server/publisher_service.h"

#include <algorithm>

#include "server/players.h"

namespace Ostrevan::Server::Publisher {

Reply CheckCoupon(Request& request, const std::string& player, const std::string& code) {
    if (code.empty()) return Reply::Malformed();
    const auto coupon = std::ranges::find(request.settings.coupons, code, &ServerSettings::Coupon::code);
    if (coupon == request.settings.coupons.end()) return {.body = "ERR1"};
    // The insert tests and marks in one step: a row comes back only if it was new, so an empty
    // result means that this player has used the code.
    const auto added =
        request.database.Run("INSERT OR IGNORE INTO used_coupons VALUES (?, ?) RETURNING 1", {Hash(player), code});
    return {.body = added.empty() ? "ERR2" : "OK" + std::to_string(coupon->type)};
}

Reply PaySupportReward(Request& request, const std::string& player) {
    if (player.empty()) return Reply::Malformed();
    const auto reward =
        std::ranges::find(request.settings.supportRewards, player, &ServerSettings::SupportReward::player);
    if (reward == request.settings.supportRewards.end()) return {.body = "0"};

    const auto paid = request.database.Run("SELECT gems FROM paid_rewards WHERE player_hash = ?", {Hash(player)});
    // With 300 gems set and 100 paid, 200 are owed; the row then holds 300, so asking again gives
    // 0.
    const int64_t owed = reward->gems - (paid.empty() ? 0 : paid[0].Int64(0));
    if (owed <= 0) return {.body = "0"};
    request.database.Run("REPLACE INTO paid_rewards VALUES (?, ?)", {Hash(player), reward->gems});
    return {.body = std::to_string(owed)};
}

}  // namespace Ostrevan::Server::Publisher
