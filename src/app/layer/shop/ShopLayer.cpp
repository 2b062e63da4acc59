/*
 * Fills the shop window with the packs of one tab and passes a tapped pack on to checkout. showTab
 * drops the old list, builds a new one and asks the server for the shop; onShopInfo takes the
 * reply, keeps the packs of tab_ in order of price and binds their buy buttons. When the list
 * settles, enableRowsInView switches off the buttons of rows outside the band.
 */
#include "app/layer/shop/ShopLayer.h"

#include <algorithm>

#include "app/layer/common/HudScale.h"
#include "app/layer/shop/ShopItem.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NetManager.h"

namespace glim {
namespace {

constexpr Size listSize{950, 500};
constexpr double rowHeight = 95;
constexpr int lowestVipTierSold = 3;
constexpr double cleanPrice = 0.99;

// The band in which rows can be bought, in the window's own points. The list stands on its lower edge.
constexpr double listUper = 500;
constexpr double listDowner = 40;

// VIP packs below tier 3 are dropped, while coin packs skip that test. The sort is stable, so
// packs of equal price stay in the server's order.
std::vector<Product> cheapestFirst(const Json& shop, ShopType type) {
    std::vector<Product> products;
    for (const Json& row : shop.items()) {
        if (ShopType{row["shopType"].integer(0)} != type) continue;
        const Product product = Product::parse(row);
        if (type != ShopType::vip || product.vipTier() >= lowestVipTierSold) products.push_back(product);
    }
    std::ranges::stable_sort(products, {}, &Product::price);
    return products;
}

}  // namespace

ShopLayer::ShopLayer(WindowHost& scene) : Window("shop"), scene_(scene) {
    layout().node("frame").setScale(std::min(hudScale(), 1.0));
    layout().onTap("close_btn", [this] { onClose(); });
    layout().onTap("buy_coins_btn", [this] { showTab(ShopType::coins); });
    layout().onTap("buy_vips_btn", [this] { showTab(ShopType::vip); });
    showTab(ShopType::coins);
}

void ShopLayer::showTab(ShopType tab) {
    tab_ = tab;
    const bool coins = tab == ShopType::coins;
    Node& coinPane = layout().node("itemlayer").setVisible(coins);
    Node& vipPane = layout().node("item_viplayer").setVisible(!coins);
    dismiss(list_);
    list_ = (coins ? coinPane : vipPane).addChild<ScrollList>(100, listSize, rowHeight);
    list_->settled.listen(*this, [this] { enableRowsInView(); });

    // The listener must be in place before the request goes out. The request names no tab, so
    // onShopInfo chooses by whatever tab_ holds when the reply arrives.
    netManager().registerMsg(GameConst::Shop_Info, *list_, [this](const Json& param) { onShopInfo(param); });
    netManager().requestShopInfo();

    layout().label("buy_title").setText(coins ? "BUY\u3000COINS" : "BUY\u3000VIP");
    layout().button("btn_buy_coins").setEnabled(!coins);
    layout().button("btn_buy_coins").setImage(coins ? "btn_buycoins_0.png" : "btn_buycoins_1.png");
    layout().button("btn_buy_vips").setEnabled(coins);
    layout().button("btn_buy_vips").setImage(coins ? "btn_buyvip_1.png" : "btn_buyvip_0.png");
}

void ShopLayer::onShopInfo(const Json& param) {
    const std::vector<Product> products = cheapestFirst(param["shop"], tab_);
    list_->clear();
    for (int place = 0; place < std::ssize(products); ++place) {
        const Product& product = products[place];
        // A skipped row still uses up its place, so the places on show can have gaps.
        if (config().IsNoramlConfig && product.price != cleanPrice) continue;
        list_->addItem<ShopItem>(product, place, scene_.cashier().vipinfo())
            .onTap("btn_buy", [this, id = product.productId] { onBuyDiamond(id); });
    }
}

void ShopLayer::enableRowsInView() {
    for (const auto& row : list_->items()) {
        // The row's lower edge. Position 47.5 at offset 0 gives 40 and the button works; offset -2
        // gives 38, under the limit of 39, and it goes off. At the top the limit is 495, so a
        // partly cut row can still be bought.
        const double bottom = listDowner + row->position().y - rowHeight / 2 + list_->offset();
        const bool outside = bottom + 5 >= listUper || bottom + 1 < listDowner;
        static_cast<ShopItem&>(*row).button("btn_buy").setEnabled(!outside);
    }
}

void ShopLayer::onBuyDiamond(const std::string& productId) {
    musicPlay().playBtnEft();
    checkout_.buy(productId);
}

void ShopLayer::onClose() {
    musicPlay().playBtnEft();
    scene_.onShopClosed();
    removeFromParent();
}

}  // namespace glim
