/*
 * Runs the wheel bonus in the order request, reply, play: the request opens the wheel, the reply
 * fills `award_`, and `playBonusGame` needs both before it hands the award to the wheel and takes
 * it down afterwards.
 */
#include "app/machine/kits/PrizeWheel.h"

#include "app/publicdata/MusicPlay.h"

namespace glim {
namespace fairy {

BonusGameLayer::BonusGameLayer(Style style)
    : FeatureScreen(Beneath::shut),
      style_(std::move(style)),
      disk_(addChild<Sprite>(style_.diskDepth, style_.disk, screenCenter() + style_.hub)) {
    disk_.setName("disk");
    if (style_.diskScale != 1) disk_.setScale(style_.diskScale);
    musicPlay().playBonusMusic();
}

Task BonusGameLayer::play(WheelAward award) {
    co_await pressOnce(*this, style_.spin);
    musicPlay().playWheelEft();
    co_await spinWheel(disk_, style_.motionTo(award.index));
    // `showPrize` must be set by now: calling an empty std::function throws
    // std::bad_function_call.
    showPrize(award.betNum);
    co_await wait(style_.prizeShown);
}

}  // namespace fairy

void WheelMachine::onBonusRequested() {
    wheel_ = untilRoundEnd(openWheel(gscene().overlay()));
}

Coins WheelMachine::readBonus(const Json& result) {
    award_ = WheelAward::parse(result["winBonusAward"], fairy::BonusGameLayer::sectors);
    // The award's own prize becomes the bonus base, while the amount returned is the reply's
    // separate total.
    setBonusBase(award_.betNum);
    return parseAmount(result["winTotleBet"]);
}

Task WheelMachine::playBonusGame() {
    co_await wheel_->play(award_);
    wheel_->removeFromParent();
}

}  // namespace glim
