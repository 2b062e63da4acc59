/*
 * Lights a star on each given point in turn, lets it loop, then flies a second sprite from there
 * to the bar. The arrivals counted in flyToBar() end the wait in doStarExpEvent(). That count is
 * never reset, so a node serves one run.
 */
#include "app/theme1016/Stars.h"

#include "app/machine/ReelView.h"
#include "platform/scene/Particles.h"

namespace glim::theme1016 {
namespace {

constexpr double flightSpeed = 400;

}  // namespace

Task Stars::doStarExpEvent(std::vector<Vec2> points) {
    for (Seconds pause{}; const Vec2 point : points) {
        // The first wait is zero and later ones are 0.3 s, so no pause precedes the first star.
        co_await wait(std::exchange(pause, 0.3s));
        genRandStar(point);
    }
    co_await waitUntil([&] { return starcnt_ == std::ssize(points); });
}

void Stars::genRandStar(Vec2 pos) {
    startloopcnt_ = 0;
    Armature& star = play({"1016_star", "1016_star_hit"}, *this, pos);
    star.loopCompleted.listen(star, [this, &star](const std::string&) {
        if (++startloopcnt_ < 2) return;
        flyToBar(star.position());
        star.removeFromParent();
    });
}

Task Stars::flyToBar(Vec2 from) {
    const Vec2 bar{screenCenter().x + 130, screenSize().height - 25};
    // Both control points lean to the side the star comes from, which bows its path outwards. At
    // speed 400, a distance of 800 takes 2 s.
    const double swing = from.x < bar.x ? -200 : 200;
    const Seconds flight{(bar - from).length() / flightSpeed};
    const Particles::Emitter dust{.image = "ui_sparkle.png",
                                  .capacity = 30,
                                  .perSecond = 40,
                                  .life = {0.5, 0.2},
                                  .startSize = {34, 10},
                                  .endSize = {0, 0},
                                  .heading = {-90, 180},
                                  .gravity = {0, -300}};

    Sprite& star = addChild<Sprite>(0, "1016_star.png", from);
    star.addChild<Particles>(-1, dust).setPosition(star.size().center());
    co_await star.tween().bezierTo(from + Vec2{swing, 100}, bar + Vec2{swing, -170}, bar, flight);
    star.removeFromParent();
    onArrival_(++starcnt_);
}

}  // namespace glim::theme1016
