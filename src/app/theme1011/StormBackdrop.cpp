#include "app/theme1011/StormBackdrop.h"

#include "app/publicdata/MusicPlay.h"
#include "platform/core/Runtime.h"

namespace glim::theme1011 {
namespace {

constexpr const char* lightning = "1011_bg_frame_freespins";
constexpr Seconds shakeAfter = 0.25s;
constexpr Seconds step = 0.05s;
constexpr int shakes = 3;

}  // namespace

StormBackdrop::StormBackdrop(Node& shaken, Vec2 home)
    : shaken_(shaken),
      home_(home),
      blackbg_(addChild<Sprite>(0, "blackbg.png", screenCenter())),
      bg_anim_(addChild<Armature>(1, "1011_bg", screenCenter())) {
    blackbg_.setOpacity(0);
    bg_anim_.loop(lightning);
    bg_anim_.setOpacity(0);
    rage();
}

Task StormBackdrop::rage() {
    co_await wait(firstFlash);
    for (;;) {
        makeLightenEft();
        const auto extra = dice().between(0, static_cast<int>((mostBetween - fewestBetween).count()));
        co_await wait(fewestBetween + Seconds(extra));
    }
}

// The sky flickers twice while the bolt shows; the bolt fades a second after it struck.
void StormBackdrop::makeLightenEft() {
    musicPlay().playThemeSound("shandian", 3s);
    blackbg_.tween()
        .fadeTo(255, 0.3s)
        .fadeTo(100, 0.1s)
        .fadeTo(250, 0.1s)
        .fadeTo(0, 0.1s)
        .fadeTo(255, 0.1s)
        .fadeTo(0, 0.1s);
    bg_anim_.setOpacity(255);
    bg_anim_.loop(lightning);
    bg_anim_.tween().wait(1s).fadeOut(0.5s);
    shakeScreen();
}

// Sideways either way, but only ever up, three times over the same path, and back home after each. It is the
// machine's own, so a shake that is due still runs when the storm ends.
void StormBackdrop::shakeScreen() {
    const auto sideways = [] { return 10.0 - dice().between(1, 20); };
    const auto upwards = [] { return dice().between(8, 16) - 8.0; };
    const Vec2 first{sideways(), upwards()};
    const Vec2 second{sideways(), upwards()};
    Tween shake = shaken_.tween();
    shake.wait(shakeAfter);
    for (int i = 0; i < shakes; ++i)
        shake.moveBy(first, step).moveBy(second, step).moveTo(home_, 0s).wait(step);
}

}  // namespace glim::theme1011
