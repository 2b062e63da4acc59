/*
 * Shows rewarded videos, claims their coins from the server and limits how often they run. A
 * one-second tick draws the two stored waits: the lock hides the advert button, the cooldown shows
 * as a countdown. Each result passes through onShown, which starts one of the waits and asks for
 * the coins if a reward is due.
 */
#include "app/scenes/lobby/VideoAdverts.h"

#include <fmt/format.h>

#include "app/layer/common/CoinPileLayer.h"
#include "app/layer/common/Common_Tip.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/util/UtilTool.h"
#include "app/scenes/lobby/LevelScene.h"
#include "platform/core/Runtime.h"

namespace glim {
namespace {

struct StoredWait {
    const char* key;
    std::int64_t seconds;

    void start() const { gameData().setTimeByName(key, wallClock()); }

    // 0 when it does not run.
    std::int64_t left() const {
        // A stored 0 means not running. Started at 1000 with 180 seconds, it has 130 left at 1050;
        // from 1180 on the key is set back to 0.
        const std::int64_t started = gameData().gettimeByName(key);
        if (started == 0) return 0;
        const std::int64_t rest = std::max<std::int64_t>(0, started + seconds - wallClock());
        if (rest == 0) gameData().setTimeByName(key, 0);
        return rest;
    }
};

constexpr StoredWait cooldown{"updategifttime", 180};  // after a video
constexpr StoredWait lock{"admobtimeupdate", 20};      // after there was none

}  // namespace

VideoAdverts::VideoAdverts(LevelScene& lobby) : Component(lobby), lobby_(lobby) {}

void VideoAdverts::load() {
    loadVideo();
    Adverts::setInterstitialAdid(*this);
}

void VideoAdverts::loadVideo() {
    Adverts::setRewardedVideoAdid(*this, [this](const std::optional<VideoAdState>& state) {
        // The flag is exchanged last, so only a failed load uses up the single retry.
        if (state && !state->loaded && std::exchange(m_firstAdReq, false)) loadVideo();
    });
}

void VideoAdverts::attach(Layout& layout) {
    layout_ = layout;
    layout.onTap("inbox_btn", [this] { onInbox(); });
    tick();
    every(1s, [this] { tick(); });
}

void VideoAdverts::tick() {
    // The button is hidden while the lock runs or while either config flag is set.
    layout_->node("ad_btn").setVisible(lock.left() == 0 && !config().IsShowWeb && !config().IsNoramlConfig);
    // 130 seconds read as "02:10".
    const std::int64_t left = cooldown.left();
    layout_->label("ad_time_label")
        .setText(fmt::format("{:02}:{:02}", left % 3600 / 60, left % 60))
        .setVisible(left > 0);
}

void VideoAdverts::onInbox() {
    m_firstAdReq = false;
    showVideo();
}

// A cooldown holds from its second second on.
void VideoAdverts::showVideo() {
    // With 180 left a call still passes; with 179 it is dropped.
    if (const std::int64_t left = cooldown.left(); left > 0 && left != cooldown.seconds) return;
    Adverts::sendGoogleRewardedVideoAd(*this, [this](const std::optional<VideoAdState>& state) {
        if (state) onShown(*state);
    });
}

void VideoAdverts::onShown(const VideoAdState& state) {
    if (!state.loaded) {
        // A further failure during the lock neither restarts it nor stacks another tip.
        if (lock.left() > 0) return;
        lock.start();
        lobby_.addChild<Common_Tip>(999, "Too Fast!", "Please check it in 20 seconds!");
        return loadVideo();
    }
    // Starts even when no reward is due, but a running cooldown is not extended.
    if (cooldown.left() == 0) cooldown.start();
    tick();
    if (!state.rewarde) return;

    const Json claim =
        Adverts::getVideoAdData(lobby_.hall().promotion.value_or(Product()).productId, lobby_.balance());
    utilTool().checkRewardedVideoADCoin(claim, *this, [this](const std::optional<ChargeReply>& reply) {
        if (!reply) return;
        lobby_.renewTotalCoin(reply->coin);
        if (reply->chargeCoin > 0) lobby_.addChild<CoinPileLayer>(999, 3);
    });
}

}  // namespace glim
