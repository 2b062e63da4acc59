#include "app/theme1012/TurnableGame.h"

#include "app/machine/FeaturePopup.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1012/Descriptor.h"
#include "platform/ui/Layout.h"

namespace glim::theme1012 {
namespace {

constexpr double sectorAngle = 40;
constexpr double nineTurns = 9 * 360;
constexpr double brakeDistance = 1125;  // a step of 15 falling to nothing by 0.1 a frame
constexpr Seconds onShow = 2s;

}  // namespace

int sectorOf(Coins prize) {
    const auto found = std::ranges::find(wheelPrizes, prize);
    return found == wheelPrizes.end() ? 0 : static_cast<int>(found - wheelPrizes.begin());
}

// Past the target by more than 7 degrees it turns back at once; otherwise it brakes until the step falls
// below 0.2, on the tenths that the brake steps through.
WheelMotion motionTo(int resultIndex) {
    const double target = nineTurns + sectorAngle * resultIndex;
    return {.targetangle = target,
            .brakeangle = target - brakeDistance,
            .deceleration = 0.1,
            .speedFloor = 0.2,
            .belowFloor = true,
            .stopFrom = 7,
            .overshoot = 0};
}

TurnbaleGame::TurnbaleGame()
    : FeatureScreen(Beneath::shut),
      layout_(addChild<Layout>(0, "theme1012_mgame")),
      winlabel_(layout_.label("win_label")),
      disk_(layout_.node("circle_out").addChild<Sprite>(-1, "1012_turntable_2.png")) {
    const Size frame = layout_.node("circle_out").size();
    disk_.setName("disk").setPosition({frame.width * 0.5, frame.height * 0.47});
    musicPlay().playBonusMusic();
}

Task TurnbaleGame::play(Coins winnum) {
    Button& spin = layout_.button("spin_btn");
    co_await spin.tapped.next();
    spin.setEnabled(false);
    musicPlay().playWheelEft();
    co_await spinWheel(disk_, motionTo(sectorOf(winnum)));
    winlabel_.setText(atlasText(winnum));
    co_await wait(onShow);
}

}  // namespace glim::theme1012
