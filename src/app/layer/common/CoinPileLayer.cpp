/*
 * Plays a timed show from the constructor: the piles rise, the coins fly off, and then the
 * callback runs and the layer goes. The piles run on timers of their own beside the show task, and
 * sinkingStarts keeps the two in step.
 */
#include "app/layer/common/CoinPileLayer.h"

#include "app/layer/common/Flight.h"
#include "app/publicdata/Constants.h"
#include "app/publicdata/MusicPlay.h"

namespace glim {
namespace {

constexpr int backDepth = SlotZorder::bigWinDepth - 2;
constexpr int frontDepth = backDepth + 1;
constexpr std::string_view pileFrames = "god_heap_f{}.png";
constexpr Seconds sinkingStarts = 1.5s;
constexpr Seconds coinGap = 0.1s;

}  // namespace

CoinPileLayer::CoinPileLayer(int pilenum) {
    addChild<Sprite>(backDepth, "blackbg.png", screenCenter()).setScale(1.5).setOpacity(100);
    show(std::clamp(pilenum, 1, 3));
}

Task CoinPileLayer::show(int pilenum) {
    for (int index = 0; index < pilenum; ++index) raisePile(index, pilenum);
    co_await wait(sinkingStarts);

    const int coins = pilenum == 1 ? 7 : pilenum == 2 ? 9 : 12;
    flyCoins(coins);
    // Seven coins start 0.1 s apart, the last at 0.6 s, and each flies for 1 s, so a wait of 1.7 s
    // outlasts them.
    co_await wait(coins * coinGap + 1s);

    coinCall_();
    removeFromParent();
}

// The piles rise from the first to the last, and sink from the last to the first.
void CoinPileLayer::raisePile(int index, int pilenum) {
    // Of three piles, the middle one stands lower and in front, at (0, -100) between (-100, -50)
    // and (100, -50). A single pile stands at the centre.
    const bool inFront = index == 1;
    const Vec2 offset = pilenum == 1 ? Vec2{} : Vec2{100 * (index - 1), inFront ? -100 : -50};
    auto& pile =
        addChild<Sprite>(inFront ? frontDepth : backDepth, "god_heap_f1.png", screenCenter() + offset);
    pile.setAnchor({0.5, 0}).setOpacity(0);
    pile.after(0.3s * index, [&pile] {
        pile.tween().fadeIn(0.01s);
        pile.animate(frameNames(pileFrames, 1, 3), 0.1s);
    });
    // With three piles, index 2 sinks at 1.5 s and index 0 at 2.4 s.
    pile.after(sinkingStarts + 0.45s * (pilenum - 1 - index),
               [&pile] { pile.animate(frameNames(pileFrames, 3, 1), 0.15s).remove(); });
    musicPlay().collectCoinEft();
}

void CoinPileLayer::flyCoins(int count) {
    constexpr double designAspect = 1.775;
    const Size screen = screenSize();
    const Vec2 from = screenCenter();
    const Vec2 to{180 * (screen.width / screen.height) / designAspect, screen.height - 27};
    const Flight overTheTop{from, from + Vec2{20, 200}, to + Vec2{100, 100}, to};
    const Flight roundTheLeft{from, from - Vec2{200, 0}, to - Vec2{100, 170}, to};

    for (int index = 0; index < count; ++index)
        fly(*this, frontDepth, flyingCoinImage, index % 2 == 0 ? overTheTop : roundTheLeft, index * coinGap);
    musicPlay().flyCoinEft();
}

}  // namespace glim
