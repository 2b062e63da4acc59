/*
 * Moves a swarm of bats, created in the middle of the screen, by one shared flight routine that
 * differs only in destination, final scale and whether the bats leave. After flying in they can be
 * hidden behind a backdrop and later sent out from the middle, or dwindle at once. Either way out
 * ends the swarm.
 */
#include "app/theme1007/Bats.h"

#include "app/machine/ReelView.h"
#include "app/publicdata/MusicPlay.h"
#include "platform/core/Runtime.h"

namespace glim::theme1007 {
namespace {

constexpr Seconds stagger = 0.01s;
constexpr Seconds flightTime = 0.4s;
constexpr double fullSize = 8;

void playWings() {
    musicPlay().playThemeSound("bf", 2s);
}

Vec2 onScreen() {
    return {dice().real(0, screenSize().width), dice().real(0, screenSize().height)};
}

// Keeps one coordinate of a random point on the screen and fixes the other beyond an edge.
Vec2 offScreen() {
    const auto [x, y] = onScreen();
    const Vec2 sides[] = {{x, 1000}, {x, -50}, {-50, y}, {1200, y}};
    return dice().pick(sides);
}

}  // namespace

Bats::Bats(int fewest, int most) : swarm_(addChild<Node>(0)) {
    // Each banks its own way, so that the swarm does not fly in formation.
    for (int left = dice().between(fewest, most); left > 0; --left)
        play({"1007_bat_anim", "1007_bat_anim_hit"}, swarm_, screenCenter())
            .setRotation(dice().real(-28, 28));
}

Task Bats::flyBird() {
    playWings();
    return flyEach(onScreen, fullSize, Then::stay);
}

void Bats::blackOut() {
    blackbg_ = addChild<Sprite>(1, "blackbg.png", screenCenter());
    swarm_.setVisible(false);
}

Task Bats::disFlyBird() {
    playWings();
    dismiss(blackbg_);
    swarm_.setVisible(true);
    for (const auto& bat : swarm_.children()) bat->setPosition(screenCenter());
    return flyEach(offScreen, fullSize, Then::leave);
}

Task Bats::playDisBird() {
    return flyEach(onScreen, 0, Then::leave);
}

Task Bats::flyEach(Vec2 (*destination)(), double scale, Then then) {
    Seconds delay{};
    for (const auto& bat : swarm_.children()) {
        delay += stagger;
        Tween flight = bat->tween();
        flight.wait(delay).moveTo(destination(), flightTime).with().scaleTo(scale, flightTime);
        if (then == Then::leave) flight.remove();
    }
    co_await wait(delay + flightTime);
    if (then == Then::leave) removeFromParent();
}

}  // namespace glim::theme1007
