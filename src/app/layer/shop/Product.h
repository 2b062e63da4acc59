// Something for sale: a row of the shop, or one of the lobby's two packs.
#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Units.h"

namespace glim {

enum class ShopType { coins = 1, video = 3, vip = 4 };

struct Product {
    std::string productId;
    ShopType shopType{};
    double price = 0;  // in dollars
    Coins coin = 0;
    int pricePercent = 0;    // the tickets that come with it
    double sendPercent = 0;  // 1 is twice the coins that the price normally buys

    // Throws JsonError.
    static Product parse(const Json& record);

    // The third and the fourth field of the id; 0 for one that is no number.
    int coinTier() const { return idField(3); }
    int vipTier() const { return idField(4); }

private:
    int idField(int number) const;
};

}  // namespace glim
