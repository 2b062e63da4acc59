/*
 * Runs the coin screen in two stages: the constructor starts only the countdown, and play lays the
 * coins once the number of picks is known. The countdown and the coins' own task then race to end
 * the screen.
 */
#include "app/theme1020/CoinPick.h"

#include "app/layer/common/PopupCountdown.h"
#include "app/theme1020/BasketPick.h"
#include "platform/ui/Layout.h"

namespace glim::theme1020 {
namespace {

constexpr Seconds grow = 0.34s;

OneOfThreeStyle coins() {
    return {.item = {"1020_extract_anim_in", "1020_extract_anim_in_active_1"},
            .opens = {"1020_extract_anim_in_active_2", "1020_extract_anim_in_active_5",
                      "1020_extract_anim_in_active_8"},
            .greys = {"1020_extract_anim_in_active_4", "1020_extract_anim_in_active_7",
                      "1020_extract_anim_in_active_10"},
            .places = threePlaces(),
            .sound = "bonus_fp",
            .duck = 1s,
            .grow = grow,
            .afterOthers = 1.5s,
            .countsFromOthersEnd = true};
}

// 5, 7 and 9 picks show on the coins' three faces; another number shows as 5.
int faceOf(int picks) {
    return picks == 7 ? 1 : picks == 9 ? 2 : 0;
}

}  // namespace

CoinPick::CoinPick() : FeatureScreen(Beneath::shut) {
    // Running out before a coin is picked leaves hurried_ false, so the screen still waits for the
    // player.
    addCountdown(
        *this, [this] { hurried_ = coins_ && coins_->picked(); }, 275);
}

Task CoinPick::play(int picks) {
    addChild<Layout>(0, "theme1020_mgstart");
    coins_ = addChild<OneOfThree>(1, coins());
    const int face = faceOf(picks);
    // Held instead of awaited, so that the wait below can end on hurried_ as well.
    const Task turned = coins_->play(face, OneOfThree::restOf(face));
    co_await waitUntil([&] { return !turned.active() || hurried_; });
}

void CoinPick::onTouchEnded(const Touch& touch) {
    // Touches can come before play has laid the coins.
    if (coins_) coins_->releaseAt(touch.position);
}

}  // namespace glim::theme1020
