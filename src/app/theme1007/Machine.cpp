/*
 * Ties the wheel game and the bats to the machine's bonus steps: bats wait behind the pop-up,
 * leave as the wheel appears, and a new swarm may cover its end.
 */
#include "app/theme1007/Machine.h"

#include "app/theme1007/Descriptor.h"

namespace glim::theme1007 {

Bats& Machine::releaseBats(int fewest, int most) {
    return onOverlay<Bats>(SlotZorder::fiveofakindDepth + 1, fewest, most);
}

Task Machine::celebrateBonus() {
    co_await SlotMachineLayer::celebrateBonus();
    bats_ = releaseBats(70, 80);
    co_await bats_->flyBird();
    bats_->blackOut();
}

// Keeps the award for playBonusGame(), so it must run first; the base is the wheel's amount, the
// returned total a separate field.
Coins Machine::readBonus(const Json& result) {
    award_ = WheelAward::parse(result["winBonusAward"], sectors);
    setBonusBase(award_.betNum);
    return parseAmount(result["winTotleBet"]);
}

Task Machine::playBonusGame() {
    bats_->disFlyBird();
    auto& game = onOverlay<BonusGameLayer>(SlotZorder::freeSpinDepth);
    wheel_ = game;
    co_await game.play(award_);
}

// Without a big win the bats take the wheel away, and it stays under them until the end pop-up.
Task Machine::closeBonusGame() {
    if (bonusPrize().bigWin == BigWinClass::none) {
        // Not awaited: 120 bats need 1.6 s to arrive, so the wheel goes while they dwindle.
        playFlyBird();
        co_await wait(2.5s);
    }
    dismiss(wheel_);
}

Task Machine::playFlyBird() {
    Bats& bats = releaseBats(100, 120);
    co_await bats.flyBird();
    bats.playDisBird();
}

}  // namespace glim::theme1007
