/*
 * Throws coins, and gems too for the mega kind, in bursts of two seconds with half a second
 * between, until runDry stops it. pulse calls the throw methods at a fixed rate; each takes a
 * random toss, adds a sprite and gives it tweens that run side by side, one of which removes it at
 * the end of its path.
 */
#include "app/layer/play/GoldRain.h"

#include <fmt/format.h>

#include <utility>

#include "platform/core/Runtime.h"

namespace glim {
namespace {

// Where a piece starts and lands, and how it gets there.
struct Toss {
    Vec2 from;
    Vec2 to;
    int height;
    Seconds flight;
};

Toss bigToss() {
    const Vec2 from = screenCenter() + Vec2{dice().between(1, 80) - 40, dice().between(1, 80) - 140};
    const int height = dice().between(200, 600);
    // Higher throws take longer: a height of 200 flies for 200 / 400 + 0.8 = 1.3 seconds, one of
    // 600 for 2.3.
    return {from, {from.x - 600 + dice().between(1, 1200), 0}, height, Seconds(height / 400.0 + 0.8)};
}

Toss smallToss() {
    const Vec2 from{screenCenter().x - 20 + dice().between(1, 30), dice().between(1, 40)};
    const int height = dice().between(150, 400);
    return {from, {from.x - 250 + dice().between(1, 500), -100}, height, Seconds(height / 400.0 + 0.3)};
}

void jump(Node& piece, const Toss& toss) {
    piece.tween().jumpTo(toss.to, toss.height, 1, toss.flight).remove();
}

void growAndTurn(Node& piece, double scale, Seconds flight) {
    // The piece reaches full size and brightness halfway, and keeps them while it completes its
    // turn.
    piece.tween().scaleTo(scale, flight / 2).with().tintTo(Color::white(), flight / 2);
    piece.tween().rotateBy(360, flight);
}

}  // namespace

GoldRain::GoldRain(Kind kind) {
    pulse(kind);
}

Task GoldRain::pulse(Kind kind) {
    const Seconds interval = kind == Kind::small ? 1.0s / 40 : 1.0s / 60;
    const auto fire = [this, kind] {
        kind == Kind::small ? throwSmallCoin() : throwBigCoin();
        if (kind == Kind::mega && dice().oneIn(10)) throwGem();
    };
    for (;;) {
        Job emitter = every(interval, fire);
        co_await wait(2s);
        emitter.cancel();
        co_await wait(0.5s);
    }
}

void GoldRain::runDry() {
    // Counters may stop the same rain several times; only the first call acts, so the removal is
    // queued once.
    if (std::exchange(dry_, true)) return;
    stopAll();
    tween().wait(2s).remove();
}

Sprite& GoldRain::addPiece(std::string_view image, Vec2 position, int largestTenths) {
    auto& piece = addChild<Sprite>(0, image, position);
    piece.setScale(dice().between(1, largestTenths) / 10.0).setRotation(dice().between(1, 360));
    return piece;
}

// It starts small and dim, as if far away.
Sprite& GoldRain::addCoin(Vec2 position, int largestTenths, double grownScale, Seconds flight) {
    Sprite& coin = addPiece(coinFrames_.front(), position, largestTenths);
    const int shade = dice().between(150, 255);
    coin.setTint(Color::rgb(shade, shade, shade));
    coin.animate(coinFrames_, 1.0s / 24).forever();
    growAndTurn(coin, grownScale, flight);
    return coin;
}

void GoldRain::throwSmallCoin() {
    const Toss toss = smallToss();
    jump(addCoin(toss.from, 2, 0.3, toss.flight), toss);
}

void GoldRain::throwBigCoin() {
    const Toss toss = bigToss();
    Sprite& coin = addCoin(toss.from, 3, 0.6, toss.flight);
    if (!dice().oneIn(10)) return jump(coin, toss);
    // About one coin in ten drops straight down, in a time that grows with its starting height:
    // from 0.75 of the centre's height it takes 0.85 seconds. That is shorter than a flight from
    // bigToss, so its turn is cut off.
    coin.tween().moveTo({toss.from.x, 0}, Seconds(toss.from.y / screenCenter().y + 0.1)).remove();
}

void GoldRain::throwGem() {
    const Toss toss = bigToss();
    Sprite& gem = addPiece(fmt::format("icon_gem_{}.png", dice().between(1, 4)), toss.from, 3);
    growAndTurn(gem, dice().between(3, 6) / 10.0, toss.flight);
    jump(gem, toss);
}

}  // namespace glim
