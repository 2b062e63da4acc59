// The price list, the two packs of the lobby, and the crediting of store orders and watched videos.
#pragma once

#include "server/world/World.h"

namespace practice {

class Shop {
public:
    explicit Shop(World& world);

private:
    // Each returns the coins that it credited: 0 for an order that was credited before.
    Coins creditPurchase(Account& player, const Json& param);
    Coins creditVideo(Account& player, const Json& param) const;
    bool wasCredited(const std::string& orderId) const;

    World& world_;
};

}  // namespace practice
