// The win box and the coin counter, with the count-ups, sounds, rain and piles that go with a result.
#pragma once

#include <optional>

#include "app/layer/common/CountUp.h"
#include "app/layer/play/GoldRain.h"
#include "app/layer/play/Hud.h"
#include "app/layer/play/Scene_Totalbar.h"
#include "app/layer/play/WinPiles.h"

namespace glim {

// One result, as the counters need it.
struct Earned {
    Coins win = 0;
    std::optional<Coins> total;  // the balance after it; a free spin leaves the balance alone
    // The free spins left as the round counts them, for a batch this one included. Above 0 free-spin wins
    // add up in the win box, and above 1 they count quickly.
    int freeSpinLeft = 0;
    // Counts slowly and quietly, since the big-win show makes the noise. A series' big win counts from 0.
    std::optional<Coins> bigWinScore;
    bool piles = true;  // outside free spins; a win shown before the spin's whole award lays none
    // The spin has just won free spins, which are yet to come: however it is shown, it lays no coin piles
    // and never counts as slowly as a big win.
    bool winsFreeSpins = false;
    // Its reply names a big win that another result shows (a batch's last free spin, a show before the
    // feature) or that nothing shows (one that the feature drops): its small win shows no coin rain nor
    // win-box effect, and its looping sound plays only while more than one free spin is still to come.
    // Outside free spins, and but for a spin that wins them, it counts as slowly as a big win.
    bool besideBigWin = false;
    // The win box has already counted a part of this win, before the spin's whole award: it counts on from
    // there, a big win's too, and the balance with it.
    bool countsOn = false;
};

class Counters : public Component {
public:
    Counters(Node& scene, Hud& hud) : Counters(scene, hud, false) {}

    // What the coin counter is heading for.
    Coins balance() const { return coins_.target(); }
    Coins shownCoins() const { return coins_.value(); }
    bool scoreUpdate_Over() const { return !win_.running(); }
    bool atRest() const { return !win_.running() && !coins_.running(); }

    Scene_Totalbar& winbar() const { return *winbar_; }
    WinPiles& piles() const { return piles_; }

    // Becomes the balance at once, whatever was counting.
    void renewTotalCoin(Coins total);
    // Counts the balance alone: a bet taken, an award given.
    virtual void countCoinsTo(Coins total);

    virtual void showResultEarned(const Earned& result);
    // A feature's total. Where the win box has already counted it, only the balance moves.
    void collect(Coins win, Coins total);

    // A total that comes from outside the round (a purchase, a reward, a jackpot) already holds what the
    // round has won and not yet shown. Until the next bet it stands in for every total that the round works
    // out.
    void overruleRound(Coins total) { overruled_ = total; }
    // Each of the round's own replies brings that total up to date: the one that answers the bet puts it
    // where the reply says, and every later one only raises it. After the bet the server only credits, so
    // a lower total was worked out before the outside one, as a repeated answer is.
    void followServer(Coins total);
    // Counts to that total, if there is one.
    void catchUp() { countCoinsTo(balance()); }
    void takeBet(Coins bet);

    // Ends every count at its target, silently.
    void finish();
    // A big win's score lands in the win box, whatever the box was showing.
    void landScore(Coins score);
    // As a spin starts: the counts end, and the win box soon wishes luck again.
    void stopUpdateResults();
    // The only way to cut the win box's animations short.
    void rebuildWinBar();

protected:
    Counters(Node& scene, Hud& hud, bool removeDollar);

    virtual void clearWin() { win_.set(0); }
    Seconds countTime(int freeSpinLeft) const;
    Task countWin(Coins target, Coins total, Coins step);
    void stopSmallWinEffects();

    Hud& hud_;
    CountUp win_;

private:
    Node& scene_;
    Handle<Scene_Totalbar> winbar_;
    WinPiles& piles_;
    Handle<GoldRain> normalGold_;
    CountUp coins_;
    Job clearWin_;
    bool lastWasBig_ = false;
    bool besideBig_ = false;  // the last result's reply names a big win that another result shows, or none
    std::optional<Coins> overruled_;
    bool betAnswered_ = true;
};

}  // namespace glim
