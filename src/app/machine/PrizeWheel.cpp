/*
 * Turns a disk to a sector settled beforehand and shows its prize, once the player has pressed the
 * button. WheelMachine feeds it from the reply: onBonusRequested() must have set wheel_, and
 * readBonus() award_, before playBonusGame() uses both.
 */
#include "app/machine/PrizeWheel.h"

#include "app/publicdata/MusicPlay.h"

namespace glim {

PrizeWheel::PrizeWheel(Style style)
    : style_(std::move(style)),
      disk_(addChild<Sprite>(style_.diskDepth, style_.disk, screenCenter() + style_.hub)) {
    disk_.setName("disk");
    if (style_.diskScale != 1) disk_.setScale(style_.diskScale);
}

Task PrizeWheel::play(WheelAward award) {
    co_await pressOnce(*this, style_.spin);
    musicPlay().playWheelEft();
    co_await spinWheel(disk_, motionTo(award.index));
    showPrize(award.betNum);
    co_await wait(style_.prizeShown);
}

void WheelMachine::onBonusRequested() {
    wheel_ = untilRoundEnd(openWheel(gscene().overlay()));
}

Coins WheelMachine::readBonus(const Json& result) {
    award_ = WheelAward::parse(result["winBonusAward"], PrizeWheel::sectors);
    // The base comes from the award itself, while the returned total is a separate field of the
    // reply.
    setBonusBase(award_.betNum);
    return parseAmount(result["winTotleBet"]);
}

Task WheelMachine::playBonusGame() {
    co_await wheel_->play(award_);
    wheel_->removeFromParent();
}

}  // namespace glim
