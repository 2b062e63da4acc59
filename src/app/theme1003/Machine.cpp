#include "app/theme1003/Machine.h"

#include "app/theme1003/Descriptor.h"
#include "app/theme1003/PyramidGame.h"

namespace glim::theme1003 {

Coins Machine::readBonus(const Json& result) {
    rounds_ = result["bonusAwards"].map(PyramidRound::parse);
    return parseAmount(result["totolWin"]);
}

Task Machine::playBonusGame() {
    auto& game = onOverlay<PyramidGame>(99);
    co_await game.play(rounds_);
    setBonusBase(game.score());  // what the rounds showed, before the bet multiplier
    game.removeFromParent();
}

}  // namespace glim::theme1003
