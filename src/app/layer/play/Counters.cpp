/*
 * Counts a win and the balance up together, with the speed, sound, rain and piles that suit the
 * result. showResultEarned works out the targets and hands them to countWin, which runs both
 * CountUps until the win lands. A total from outside the round waits in overruled_, which
 * countCoinsTo and showResultEarned prefer to the round's own until takeBet drops it.
 */
#include "app/layer/play/Counters.h"

#include <algorithm>
#include <utility>

#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {

// The win callback looks up winbar_ at each call, so a running count goes on in the new bar after
// rebuildWinBar.
Counters::Counters(Node& scene, Hud& hud, bool removeDollar)
    : Component(scene),
      hud_(hud),
      win_(*this, [this, removeDollar](Coins shown) { winbar_->setWinNum(shown, removeDollar); }),
      scene_(scene),
      winbar_(scene.addChild<Scene_Totalbar>(1)),
      piles_(scene.addChild<WinPiles>(9)),
      coins_(*this, [this](Coins shown) {
          hud_.label("total_coins_label").setText(NumFormatTool::getResultNum(shown));
      }) {}

void Counters::renewTotalCoin(Coins total) {
    coins_.set(total);
    if (total == 1000)
        hud_.label("total_coins_label").setText("1000");  // here the commas begin only above it
}

void Counters::countCoinsTo(Coins total) {
    total = overruled_.value_or(total);
    if (total != balance()) coins_.countTo(total, countTime(0), coinFrameRate);
}

// Say an outside total of 5000 comes after a bet: the first reply, 4900, replaces it, a later 4700
// changes nothing and a later 5200 raises it.
void Counters::followServer(Coins total) {
    const bool answersBet = !std::exchange(betAnswered_, true);
    if (overruled_) overruled_ = answersBet ? total : std::max(*overruled_, total);
}

void Counters::takeBet(Coins bet) {
    // Dropped first, or countCoinsTo would put the outside total in place of the reduced balance.
    overruled_.reset();
    betAnswered_ = false;
    countCoinsTo(balance() - bet);
}

Seconds Counters::countTime(int freeSpinLeft) const {
    if (lastWasBig_ || besideBig_) return 6s;
    return hud_.autoSpinning() || freeSpinLeft > 1 ? 1s : 2s;
}

void Counters::showResultEarned(const Earned& result) {
    const bool freeSpin = result.freeSpinLeft > 0;
    clearWin_.cancel();
    lastWasBig_ = result.bigWinScore && !result.winsFreeSpins;
    // Outside free spins a big win counts slowly even where nothing shows it.
    besideBig_ = result.besideBigWin && !result.winsFreeSpins && !freeSpin;
    winbar().setFeatureLabel(freeSpin ? "Total Win" : "Win");
    if (freeSpin) hud_.setEveryFreeSpinWin(result.win);

    const Coins total = result.total ? overruled_.value_or(*result.total) : balance();
    // A free spin adds to the box's target, not to its shown value, so a count cut short loses
    // nothing: 300 so far and a win of 200 give 500.
    const Coins target = lastWasBig_ ? *result.bigWinScore : result.win + (freeSpin ? win_.target() : 0);
    if (!lastWasBig_ && result.win <= 0) {
        if (result.total) countCoinsTo(total);
        return;
    }
    // A box at 500 has nowhere to climb for a win of 200, so it restarts at 0; one at 300 bound
    // for 500 counts on.
    if ((lastWasBig_ && !result.countsOn) || win_.value() >= target) win_.set(0);

    // Beside a big win the small win keeps quiet, but for the looping sound of a win with more free spins
    // to come.
    const bool quiet = lastWasBig_ || result.besideBigWin;
    if (!quiet) {
        // The earlier rain must run dry before normalGold_ is overwritten, or it would pour on
        // with no handle left to stop it.
        stopSmallWinEffects();
        winbar().playNormalWinEffect();
        normalGold_ = scene_.addChild<GoldRain>(0, GoldRain::Kind::small);
    }
    if (!quiet || result.freeSpinLeft > 1) {
        musicPlay().stoploopCoinEft();
        musicPlay().playLoopWinCoin();
    }
    if (!freeSpin && !result.winsFreeSpins && result.piles)
        piles_.toPileCoins(target, lastWasBig_, hud_.autoSpinning());
    countWin(target, total,
             CountUp::stepFor(target - win_.value(), countTime(result.freeSpinLeft), coinFrameRate));
}

// The balance climbs in step with the win, and lands when it does.
Task Counters::countWin(Coins target, Coins total, Coins step) {
    coins_.stepTo(total, step);
    co_await win_.stepTo(target, step);
    coins_.finish();
    stopSmallWinEffects();
    musicPlay().playSound("gq_yingq2.mp3");
    if (!lastWasBig_) piles_.clearCoinPiles();
}

void Counters::collect(Coins win, Coins total) {
    if (win > win_.target()) return showResultEarned({.win = win, .total = total});
    clearWin_.cancel();
    stopSmallWinEffects();
    win_.set(win);
    winbar().setFeatureLabel("Win");
    countCoinsTo(total);
}

void Counters::finish() {
    stopSmallWinEffects();
    win_.set(win_.target());
    coins_.set(coins_.target());
}

void Counters::landScore(Coins score) {
    finish();
    win_.set(score);
}

void Counters::stopUpdateResults() {
    finish();
    // showResultEarned and collect cancel this job, so a result that arrives within the half
    // second is not wiped.
    clearWin_ = after(0.5s, [this] {
        clearWin();
        winbar().setFeatureLabel("Good Luck!");
    });
}

void Counters::rebuildWinBar() {
    const std::string caption = winbar_->featureLabel();
    winbar_->removeFromParent();
    winbar_ = scene_.addChild<Scene_Totalbar>(1);
    winbar_->setWinNum(win_.value());
    winbar_->setFeatureLabel(caption);
}

void Counters::stopSmallWinEffects() {
    musicPlay().stoploopCoinEft();
    if (normalGold_) normalGold_->stopSmallWinGold();
}

}  // namespace glim
