/*
 * Holds inbuying_ from the tap until finish() or the end of the coin piles clears it; further taps
 * are dropped meanwhile.
 */
#include "app/layer/shop/Checkout.h"

#include "app/layer/common/CoinPileLayer.h"
#include "app/layer/common/LoadingLoopLayer.h"
#include "app/publicdata/util/UtilTool.h"

namespace glim {

void Checkout::buy(const std::string& productId) {
    if (std::exchange(inbuying_, true)) return;
    if (spinnerDepth_) spinner_ = window_.addChild<LoadingLoopLayer>(*spinnerDepth_);

    // The Checkout dies with its window, so `this` may be used only after the handle is checked.
    // The scene is captured by itself for that reason.
    const auto book = [this, &scene = scene_,
                       window = Handle(window_)](const std::optional<ChargeReply>& reply) {
        CoinPileLayer* const piles = reply ? scene.cashier().buyCoinCallBack(*reply, window.get()) : nullptr;
        if (window) finish(reply.has_value(), piles);
    };
    utilTool().chargeCoin(productId, scene_.overlay(), book);
}

void Checkout::finish(bool bought, CoinPileLayer* piles) {
    dismiss(spinner_);
    if (!bought || spinnerDepth_) unmarkBuying();
    if (piles) piles->setPileCoinCallBack([this] { unmarkBuying(); });
}

}  // namespace glim
