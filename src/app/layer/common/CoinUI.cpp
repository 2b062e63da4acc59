#include "app/layer/common/CoinUI.h"

#include "platform/core/Runtime.h"

namespace glim {

CoinUI::CoinUI() : Layout("icon_topbar_gold") {
    setAnchor({0.5, 0.5});
    shimmerNowAndThen(*this, "gold_effect");
}

Task shimmerNowAndThen(Composition& icon, std::string timeline) {
    co_await wait(1.66s);
    while (true) {
        icon.play(timeline);
        co_await wait(Seconds(dice().between(1, 5)));
    }
}

}  // namespace glim
