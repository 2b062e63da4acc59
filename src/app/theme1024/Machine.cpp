#include "app/theme1024/Machine.h"

#include "app/machine/ReelView.h"
#include "app/theme1024/CardElementLayer.h"
#include "app/theme1024/Descriptor.h"
#include "app/theme1024/TurntableLayer.h"

namespace glim::theme1024 {

// She stands left of the board and grows excited while a column might complete the bonus.
Machine::Machine()
    : SlotMachineLayer(describe()),
      girl_(glim::play(girlAtRest, *this, screenCenter() + Vec2{-340, -160}, SlotZorder::gunDepth)) {
    girl_.loop(girlAtRest.movement);
    reels().bonusThree.listen(*this, [this](int) { girl_.loop(girlExcited.movement); });
    reels().removeBonusThree.listen(*this, [this] { girl_.loop(girlAtRest.movement); });
}

// A reset may end the round while a column still turns for the bonus, and no column then says that it is
// over.
void Machine::onRoundEnd() {
    if (girl_.playing() != girlAtRest.movement) girl_.loop(girlAtRest.movement);
}

Coins Machine::readBonus(const Json& result) {
    prize_ = WheelPrize::parse(result, gscene().hud().bets.curBetNum());
    setBonusBase(prize_.base);
    return prize_.total;
}

// Coins go straight to the end pop-up; cards are picked first; free spins follow the game instead of it.
Task Machine::playBonusGame() {
    auto& wheel = onOverlay<TurntableLayer>(16);
    co_await wheel.play(prize_);
    wheel.removeFromParent();

    if (prize_.kind == WheelPrize::Kind::freeSpins) {
        winFreeSpins(prize_.count, bonusPrize().coin);
    } else if (prize_.kind == WheelPrize::Kind::cards) {
        auto& cards = onOverlay<CardElementLayer>(SlotZorder::bigWinDepth);
        co_await cards.play(prize_.cards, prize_.count);
        cards.removeFromParent();
    }
}

}  // namespace glim::theme1024
