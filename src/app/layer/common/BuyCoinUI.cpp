/*
 * Ties the buy button's shimmer to whether it is enabled.
 */
#include "app/layer/common/BuyCoinUI.h"

#include "app/layer/common/CoinUI.h"

namespace glim {

BuyCoinUI::BuyCoinUI(const std::function<void()>& callback) : pad_(addChild<Layout>(0, "button_buy_coin")) {
    pad_.onTap("buycoins_btn", callback);
    enableBuyButton(true);
}

void BuyCoinUI::enableBuyButton(bool enabled) {
    pad_.button("btn_buy").setEnabled(enabled);
    // Cancelled first, so that enabling twice does not leave two shimmer loops running.
    shimmer_.cancel();
    if (enabled) shimmer_ = shimmerNowAndThen(pad_, "buy_coin_effect");
}

}  // namespace glim
