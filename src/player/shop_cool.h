#pragma once

#include "engine/base/fields.h"

namespace Ostrevan {

// When goods that have a cool-down were last bought.
struct ShopCool {
    ShopCool() = default;
    explicit ShopCool(int id) : shopId(id) { Update(); }

    void Update();
    int buyCool() const;
    bool canBuy() const;

    int shopId = 0;
    int buyTime = 0;
    OSV_FIELDS(shopId, buyTime)
};

}  // namespace Ostrevan
