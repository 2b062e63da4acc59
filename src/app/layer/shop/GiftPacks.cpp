/*
 * Writes a pack's figures into the labels of a layout. The starter pack's window and banner share
 * one function, so they show the same numbers. The window buys through its own Checkout, whereas a
 * banner just calls the function it was given.
 */
#include "app/layer/shop/GiftPacks.h"

#include <fmt/format.h>

#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {
namespace {

using NumFormatTool::getResultNum;
using NumFormatTool::plain;

void showPack(Layout& layout, const Product& pack) {
    layout.label("coin_label").setText(getResultNum(pack.coin));
    layout.label("price_label").setText("NOW ONLY $" + plain(pack.price));
    layout.label("ticket_label").setText(fmt::format("+{}", pack.pricePercent));
}

void showStarterPack(Layout& layout, const Product& pack) {
    showPack(layout, pack);
    // The coins without the bonus: 3000 coins at a sendPercent of 0.5 give 3000 / 1.5 = 2000,
    // beside "50%". The cast drops any fraction.
    const auto usualCoins = static_cast<Coins>(static_cast<double>(pack.coin) / (pack.sendPercent + 1));
    layout.label("precoin_label").setText(getResultNum(usualCoins));
    layout.label("percent_label").setText(plain(pack.sendPercent * 100) + "%");
}

}  // namespace

NewerGiftLayer::NewerGiftLayer(WindowHost& lobby, const Product& pack)
    : Window("window_ad_2"), checkout_(lobby, *this) {
    showStarterPack(layout(), pack);
    // The id is copied, since `pack` is a reference that need not outlive the constructor.
    layout().onTap("getcoin_btn", [this, id = pack.productId] { checkout_.buy(id); });
    layout().onTap("close_btn", [this] {
        musicPlay().playBtnEft();
        removeFromParent();
    });
}

GiftBanner::GiftBanner(std::string_view layoutName, const std::function<void()>& buyPkg)
    : Layout(layoutName) {
    setAnchor({0.5, 0.5});
    onTap("getcoin_btn", buyPkg);
}

void NewerGiftList::resetGiftData(const Product& pack) {
    showStarterPack(*this, pack);
}

void NormalGiftList::resetGiftData(const Product& pack) {
    showPack(*this, pack);
    // The price is compared exactly: 0.99 gives ad1_a_list.jpg, 49.99 the "b" picture and any
    // other price "c".
    const char art = pack.price == 0.99 ? 'a' : pack.price == 49.99 ? 'b' : 'c';
    sprite("ad_img").setImage(fmt::format("ad1_{}_list.jpg", art));
}

}  // namespace glim
