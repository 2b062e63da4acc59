// One row of the shop: a coin pack or a VIP pack, with its price and its buy button.
#pragma once

#include "app/layer/shop/Cashier.h"
#include "app/layer/shop/Product.h"
#include "platform/ui/Layout.h"

namespace glim {

class ShopItem : public Layout {
public:
    // `place` counts from 0, the cheapest of its tab, and decides the tag and when the row pops in.
    ShopItem(const Product& product, int place, const std::optional<VipInfo>& vipinfo);

private:
    void showCoinPack(const Product& product, int place);
    void showVipPack(const Product& product);
    void showPromotion(double sendPercent, bool onCoinPack);
    void showVipStrip(const VipInfo& vipinfo);
    Task sweepLight();
};

}  // namespace glim
