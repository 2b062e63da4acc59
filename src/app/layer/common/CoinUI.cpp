/*
 * Sets up the top bar's coin, and holds the shimmer loop that other icons share.
 */
#include "app/layer/common/CoinUI.h"

#include "platform/core/Runtime.h"

namespace glim {

CoinUI::CoinUI() : Layout("icon_topbar_gold") {
    setAnchor({0.5, 0.5});
    shimmerNowAndThen(*this, "gold_effect");
}

Task shimmerNowAndThen(Composition& icon, std::string timeline, IdleRhythm rhythm) {
    const int spread = static_cast<int>((rhythm.longest - rhythm.shortest) / 1s);
    co_await wait(rhythm.first);
    // It does not end by itself; BuyCoinUI keeps the task in order to cancel it.
    while (true) {
        icon.play(timeline);
        co_await wait(rhythm.shortest + Seconds(dice().between(0, spread)));
    }
}

}  // namespace glim
