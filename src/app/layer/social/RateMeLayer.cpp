#include "app/layer/social/RateMeLayer.h"

#include "app/layer/common/CoinPileLayer.h"
#include "app/layer/common/WindowHost.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/util/DeviceServices.h"

namespace glim {
namespace {

constexpr Seconds rewardPatience = 5s;

}  // namespace

RateMeLayer::RateMeLayer(bool isRated) : Window("window_5star") {
    layout().node("layer1").setVisible(!isRated);
    layout().node("layer2").setVisible(isRated);
    layout().onTap("rate_btn", [this] { rate(); });
    layout().onTap("collect_btn", [this] { collect(); });
    for (const char* control : {"no_btn", "later_btn"})
        layout().onTap(control, [this] { removeFromParent(); });
    netManager().registerMsg(GameConst::MSGID_GetRateRecord, *this,
                             [this](const Json& param) { onReward(param["coin"].int64()); });
}

void RateMeLayer::rate() {
    netManager().recordRateApp();
    DeviceServices::LaunchMarket();
    config().RateAppKeyValue = RateAppKey::Nothing;
    removeFromParent();
}

void RateMeLayer::collect() {
    if (std::exchange(inComing_, true)) return;
    netManager().getRateAppReward();
    // A refused request gets no reply, and the player must not be shut in.
    after(rewardPatience, [this] { layout().node("btn_give_up").setVisible(true); });
}

void RateMeLayer::onReward(Coins total) {
    // The login and loading screens have no counter for the coins to fly to.
    if (auto* const scene = dynamic_cast<WindowHost*>(parent())) {
        scene->renewTotalCoin(total);
        scene->overlay().addChild<CoinPileLayer>(999, 3);
    }
    config().RateAppKeyValue = RateAppKey::Nothing;
    removeFromParent();
}

}  // namespace glim
