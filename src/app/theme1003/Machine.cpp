#include "app/theme1003/Machine.h"

#include "app/publicdata/NumFormatTool.h"
#include "app/theme1003/Descriptor.h"
#include "app/theme1003/PyramidGame.h"

namespace glim::theme1003 {

Coins Machine::readBonus(const Json& result) {
    rounds_ = result["bonusAwards"].map(PyramidRound::parse);
    return parseAmount(result["totolWin"]);
}

Task Machine::playBonusGame() {
    auto& game = untilRoundEnd(gscene().overlay().addChild<PyramidGame>(99));
    co_await game.play(rounds_);
    score_ = game.score();
    game.removeFromParent();
}

void Machine::fillBonusEnd(Layout& popup) {
    showAmount(popup.label("score_label"), score_);
    popup.label("timer_label").setText(NumFormatTool::getResultNum(gscene().hud().bets.curBetNum()) + "X");
}

}  // namespace glim::theme1003
