/*
 * Holds the stars' share back from a reply's experience, then returns it to the experience bar
 * star by star. `hold` must run before the reply's experience is shown, since it lowers that in
 * place. `doStarExpEvent` lights the stars and waits on `starcnt_`, which `flyToBar` raises at
 * each landing.
 */
#include "app/machine/Stars.h"

#include "app/machine/ReelView.h"
#include "platform/scene/Particles.h"

namespace glim {
namespace {

constexpr double flightSpeed = 400;
constexpr Animation starHit{"1016_star", "1016_star_hit"};

}  // namespace

StarExperience StarExperience::hold(SpinReply& reply, bool counts) {
    StarExperience stars{.earned = reply.experience};
    if (counts) stars.addExp = std::max<std::int64_t>(0, reply.param["addExp"].int64(0));
    // Without a share there are no cells, so `doStarExpEvent` lights nothing and ends.
    if (stars.addExp > 0) stars.cells = parseCells(reply.param["expDhWildPos"], reply.spins.front().board);
    reply.experience = stars.afterStars(0);
    return stars;
}

// The level is the earned one from the start, so the floor of 0 stands in for experience of the
// old level: with 250 earned and 300 held back, the bar goes 0, 50, 150, 250.
Experience StarExperience::afterStars(int arrived) const {
    return {earned.level, std::max<std::int64_t>(0, earned.exp - addExp + expPerStar * arrived),
            earned.needExp};
}

Stars::Stars(MachineHost& host, StarExperience stars, std::string image)
    : host_(host), stars_(std::move(stars)), image_(std::move(image)) {}

Task Stars::doStarExpEvent(const ReelGrid& grid) {
    for (Seconds pause{}; const Cell cell : stars_.cells) {
        // No wait before the first star, 0.3 s before each later one.
        co_await wait(std::exchange(pause, 0.3s));
        genRandStar(grid.center(cell));
    }
    co_await waitUntil([&] { return starcnt_ == std::ssize(stars_.cells); });
}

void Stars::genRandStar(Vec2 pos) {
    startloopcnt_ = 0;
    Armature& star = play(starHit, *this, pos);
    star.loopCompleted.listen(star, [this, &star](const std::string&) {
        if (++startloopcnt_ < 2) return;
        flyToBar(star.position());
        star.removeFromParent();
    });
}

Task Stars::flyToBar(Vec2 from) {
    const Vec2 bar{screenCenter().x + 130, screenSize().height - 25};
    const double swing = from.x < bar.x ? -200 : 200;
    // Timed by the straight distance, not the longer curve: 800 units take 2 s.
    const Seconds flight{(bar - from).length() / flightSpeed};
    const Particles::Emitter dust{.image = "ui_sparkle.png",
                                  .capacity = 30,
                                  .perSecond = 40,
                                  .life = {0.5, 0.2},
                                  .startSize = {34, 10},
                                  .endSize = {0, 0},
                                  .heading = {-90, 180},
                                  .gravity = {0, -300}};

    Sprite& star = addChild<Sprite>(0, image_, from);
    star.addChild<Particles>(-1, dust).setPosition(star.size().center());
    co_await star.tween().bezierTo(from + Vec2{swing, 100}, bar + Vec2{swing, -170}, bar, flight);
    star.removeFromParent();
    // Counted before the call, so the first star to land shows `afterStars(1)`.
    host_.expBar().toUpdateExp(stars_.afterStars(++starcnt_), host_.hud().bets.totalBet());
}

}  // namespace glim
