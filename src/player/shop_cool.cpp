/*
 * Notes when goods were bought and allows the next purchase once the table's cool-down has passed.
 */
#include "player/shop_cool.h"

#include "core/tables/db_shop.h"
#include "player/server_time_util.h"

namespace Ostrevan {

void ShopCool::Update() {
    buyTime = ServerTimeUtil::instance()->GetUnixtime();
}

int ShopCool::buyCool() const {
    return DbShop::instance()->GetInt(shopId, DbShop_Int::buyCool);
}

bool ShopCool::canBuy() const {
    // Added in 64 bits, so a long cool-down cannot overflow.
    return ServerTimeUtil::instance()->GetUnixtime() >= int64_t{buyTime} + buyCool();
}

}  // namespace Ostrevan
