#include "app/theme1024/TurntableLayer.h"

#include "app/layer/common/Wheel.h"
#include "app/machine/PressOnce.h"
#include "app/machine/ReelView.h"
#include "app/theme1024/Descriptor.h"

namespace glim::theme1024 {
namespace {

constexpr Vec2 hub{-170, 30};  // from the screen's centre
constexpr Vec2 winFrame{-170, -250};
constexpr Vec2 spinPlace{-30, -250};  // on the win frame's right end, over its chip
constexpr const char* effects = "1024_turntable_effect_anim";
// Lola before her mirror, as wide as she is drawn, and the least room left on either side of her.
constexpr double girlWidth = 212;
constexpr double girlMargin = 8;

// It brakes over the last turns and a bit, down to a crawl, and is then laid on the segment's middle.
WheelMotion motionTo(int segment) {
    return crawlOnto(wheelRestAngle(segment, WheelPrize::segments));
}

}  // namespace

TurntableLayer::TurntableLayer()
    : FeatureScreen(Beneath::live),
      wheel_(addChild<Sprite>(1, "124_turntable_wheel_1.png", screenCenter() + hub)),
      girl_(addChild<Armature>(4, "1024_turntable_girl_anim", screenCenter() + Vec2{190, -20})),
      winLabel_(addChild<GlyphLabel>(3, "0", smallDigits.image, smallDigits.cell)) {
    wheel_.setName("wheel");
    addChild<Sprite>(-1, "1024_bg_3.jpg", screenCenter()).setScale(2);
    addChild<Sprite>(2, "1024_turntable_pointer.png", screenCenter() + hub + Vec2{0, 236});
    double platesLeft = screenSize().width;
    for (int k = 0; k < 4; ++k) {
        const std::string item = "1024_turntable_item_" + std::to_string(k + 1) + ".png";
        const Vec2 place{screenSize().width - 140, screenCenter().y + 210 - 140.0 * k};
        platesLeft = place.x - addChild<Sprite>(1, item, place).size().width / 2;
    }
    // Lola stands between the wheel and the prize plates; where a narrower screen brings them closer than
    // her mirror is wide, she stands smaller, so that she hides neither.
    const double wheelRight = wheel_.position().x + wheel_.size().width / 2;
    const double room = platesLeft - wheelRight;
    girl_.setPosition({wheelRight + room / 2, girl_.position().y});
    girl_.setScale(std::min(1.0, (room - 2 * girlMargin) / girlWidth));
    girl_.loop("1024_turntable_girl_active_1");
    glim::play({effects, "1024_turntable_effect_active_3"}, *this, screenCenter() + hub, 3);
    addChild<Sprite>(2, "1024_extract_win.png", screenCenter() + winFrame);
    winLabel_.setName("winLabel").setPosition(screenCenter() + winFrame);
}

// The wheel has no music of its own, and its press no sound: the theme's music plays on at its volume.
Task TurntableLayer::play(const WheelPrize& prize) {
    const PressOnce spin{.layout = "1024_spin",
                         .control = "1024_ui_btn_spin",
                         .still = "1024_turntable_ui_but_collect_up.png",
                         .place = screenCenter() + spinPlace,
                         .depth = 3,
                         .clicks = false};
    co_await pressOnce(*this, spin);
    co_await spinWheel(wheel_, motionTo(prize.segment));

    girl_.loop("1024_turntable_girl_active_2");
    Armature& light = glim::play({effects, "1024_turntable_effect_active_1"}, *this, screenCenter() + hub, 3);
    if (prize.kind == WheelPrize::Kind::coins) winLabel_.setText(std::to_string(prize.total));
    co_await light.play("1024_turntable_effect_active_1");
    light.loop("1024_turntable_effect_active_2");
    co_await wait(1.5s);
}

}  // namespace glim::theme1024
