// The shop: coin packs on one tab, VIP packs on the other. Each tab asks the server for its prices afresh.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/shop/Checkout.h"
#include "app/layer/shop/Product.h"
#include "platform/ui/ScrollList.h"

namespace glim {

class ShopLayer : public Window {
public:
    explicit ShopLayer(WindowHost& scene);

private:
    void showTab(ShopType tab);
    void onShopInfo(const Json& param);
    void enableRowsInView();
    void onBuyDiamond(const std::string& productId);
    void onClose();

    WindowHost& scene_;
    Checkout checkout_{scene_, *this, 1};
    ShopType tab_ = ShopType::coins;
    Handle<ScrollList> list_;
};

}  // namespace glim
