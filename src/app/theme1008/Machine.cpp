#include "app/theme1008/Machine.h"

#include "app/theme1008/BonusGameLayer.h"
#include "app/theme1008/Descriptor.h"

namespace glim::theme1008 {

// The end pop-up shows the total, and the base amount before the bet multiplier.
Coins Machine::readBonus(const Json& result) {
    bonusData_ = StoneRows::parse(result);
    const Coins bet = gscene().hud().bets.curBetNum();
    setBonusBase(bet > 0 ? bonusData_.winTotleBet / bet : 0);
    return bonusData_.winTotleBet;
}

Task Machine::playBonusGame() {
    auto& game = onOverlay<BonusGameLayer>(SlotZorder::freeSpinDepth);
    co_await game.play(bonusData_);
    game.removeFromParent();
}

}  // namespace glim::theme1008
