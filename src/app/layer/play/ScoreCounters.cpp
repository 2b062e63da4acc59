#include "app/layer/play/ScoreCounters.h"

#include "app/publicdata/MusicPlay.h"

namespace glim {

// An award is heard, though no figure on this screen holds it.
void ScoreCounters::countCoinsTo(Coins) {
    if (win_.target() == 0) return;
    musicPlay().playLoopWinCoin();
    countWin(win_.target(), balance(), 1);
}

// A win adds to the target, so that one which comes during a count loses nothing of the last.
void ScoreCounters::showResultEarned(const Earned& result) {
    winbar().setFeatureLabel("Total Win");
    hud_.setEveryFreeSpinWin(result.win > 0 ? std::optional(result.win) : std::nullopt);
    if (result.win <= 0) return;

    stopSmallWinEffects();
    musicPlay().playLoopWinCoin();
    const Coins score = win_.target() + result.win;
    countWin(score, balance(),
             CountUp::stepFor(score - win_.value(), countTime(result.freeSpinLeft), coinFrameRate));
}

}  // namespace glim
