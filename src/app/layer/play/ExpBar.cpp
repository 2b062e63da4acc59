/*
 * Moves the shown experience towards a reply's values frame by frame, with stars and a glow to go
 * along. toUpdateExp sets target_ and starts the job; step moves shown_ and showProgress draws it,
 * so bar and labels agree. A gained level first fills the present one, then enterTargetLevel
 * empties the bar for the rest.
 */
#include "app/layer/play/ExpBar.h"

#include <fmt/format.h>

#include "app/layer/common/CountUp.h"
#include "app/layer/common/Flight.h"
#include "platform/gfx/Images.h"

namespace glim {
namespace {

constexpr std::string_view starImage = "xpstar.png";
constexpr double emptyWidth = 27;
constexpr double fullWidth = 270;
constexpr double barHeight = 32;

double shareOf(const Experience& experience) {
    // A level that needs nothing shows as empty instead of dividing by zero.
    if (experience.needExp <= 0) return 0;
    return std::clamp(static_cast<double>(experience.exp) / static_cast<double>(experience.needExp), 0.0,
                      1.0);
}

// Powers of ten, so that any amount takes a few dozen frames, slows down and lands exactly.
std::int64_t fillStep(std::int64_t left) {
    // With 1000 left the step is 100, as 999 / 10 is still 30 or more but 999 / 100 is 9. With 35
    // left it takes one 10, then ones down to 20, then tens to 0.
    if (left <= 30 && left % 10 != 0) return 1;
    std::int64_t step = 10;
    while ((left - 1) / step >= 30) step *= 10;
    return step;
}

int starCount(Coins totalBet) {
    if (totalBet <= 1000) return 1;
    if (totalBet <= 3000) return 2;
    return totalBet <= 10000 ? 3 : 5;
}

}  // namespace

ExpBar::ExpBar(Layout& hud)
    : bar_(hud.node("percent_bar")),
      percentLabel_(hud.label("percent_label")),
      levelLabel_(hud.label("level_label")) {
    images().get(starImage);  // read now, not as the first spin sends its stars
}

void ExpBar::reset(Experience now) {
    fill_.cancel();
    shown_ = target_ = now;
    showProgress();
}

void ExpBar::toUpdateExp(Experience target, Coins totalBet) {
    target_ = target;
    if (target_.level == 0) target_.level = shown_.level;
    inNewLevel_ = false;

    // This step serves only while the level stays the same; after a gained level the count starts
    // again from 0, and step uses fillStep instead.
    const auto stepWithinLevel = CountUp::stepFor(target_.exp - shown_.exp, 0.7s, expFrameRate);
    fill_.cancel();
    fill_ = eachFrame([this, stepWithinLevel](Seconds) { step(stepWithinLevel); });

    if (target_.exp <= shown_.exp && target_.level <= shown_.level) return;
    sendStars(totalBet);
    // A share of 0, as when a level has just been reached, sends the glow to the full end.
    const double share = shareOf(target_);
    bar_.addChild<Exp_Progress_Anim>(1, Vec2{bar_.size().width, barHeight / 2},
                                     mix(emptyWidth, fullWidth, share > 0 ? share : 1));
}

void ExpBar::step(std::int64_t stepWithinLevel) {
    // From 950 of 1000 in level 3 to 20 in level 4, five steps of 10 fill the bar, then two more
    // from 0 reach 20.
    if (target_.level > shown_.level) {
        shown_.exp += fillStep(shown_.needExp - shown_.exp);
        if (shown_.exp >= shown_.needExp) return enterTargetLevel();
    } else if (const auto left = target_.exp - shown_.exp; left > 0) {
        shown_.exp += std::min(left, inNewLevel_ ? fillStep(left) : stepWithinLevel);
    } else {
        fill_.cancel();
    }
    showProgress();
}

// Several levels gained at once fill the bar only once.
void ExpBar::enterTargetLevel() {
    shown_ = {target_.level, 0, target_.needExp};
    inNewLevel_ = true;
    showProgress();
}

void ExpBar::sendStars(Coins totalBet) {
    const Size screen = screenSize();
    const auto flight =
        Flight::swingingLeft({screen.width - 120, 40}, {screen.width / 2 + 150, screen.height - 25});
    for (int i = 0; i < starCount(totalBet); ++i) fly(*this, 0, starImage, flight, 0.3s * i);
}

void ExpBar::showProgress() {
    const double share = shareOf(shown_);
    bar_.setSize({mix(emptyWidth, fullWidth, share), barHeight});
    percentLabel_.setText(fmt::format("{:.1f}%", share * 100));
    levelLabel_.setText(std::to_string(shown_.level));
}

Exp_Progress_Anim::Exp_Progress_Anim(Vec2 from, double toX) : Layout("exp_bar") {
    setPosition(from);
    play("exp_up");
    tween().moveTo({toX, from.y}, 0.6s).wait(0.1s).remove();
}

}  // namespace glim
