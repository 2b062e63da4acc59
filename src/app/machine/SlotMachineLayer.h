// The one slot machine. A theme hands it a descriptor, and overrides the stages that are its own.
//
// A round is one paid spin and all that follows from it, in turn: big win, level-up chain, bonus game, free
// spins. It is one task, so play is locked for exactly as long as it runs, and cancelling it is a reset.
#pragma once

#include "app/machine/Anticipation.h"
#include "app/machine/BigWinLayer.h"
#include "app/machine/FeaturePopup.h"
#include "app/machine/MachineHost.h"
#include "app/machine/ServerLink.h"
#include "app/machine/WinLines.h"
#include "platform/gfx/Images.h"

namespace glim {

enum class SpinKind { paid, free };

// What every bonus game's reply holds.
struct BonusPrize {
    Coins totalWin = 0;
    Coins coin = 0;  // the balance after it
    BigWinClass bigWin = BigWinClass::none;
    Coins base = 0;  // before the bet multiplier
};

class SlotMachineLayer : public Layer {
public:
    explicit SlotMachineLayer(Theme theme);

    // Before anything else is asked of it. A theme's constructor cannot reach the scene.
    void attach(MachineHost& gscene);

    // The bet has been taken. Ends when the next paid spin could start.
    Task playRound();
    // How long an auto spin waits after the last round.
    Seconds pauseAfterRound() const { return pauseAfterRound_; }
    // No round follows: the win lines take turns, unless a bonus game left them standing.
    void rest() {
        if (!std::exchange(linesStandStill_, false)) lines_.prepareToShowLines();
    }
    // Abandons the round: whatever it has opened closes, and the reels rest.
    void resetSloter();
    // The spin about to start goes on with the last round, which a reset broke off while the server holds it
    // open: it costs no bet, and is asked for as the round's next request, not as a paid spin.
    virtual bool roundGoesOn() const { return false; }
    // Asks again for what is still unanswered.
    void resendRequest() {
        spinLink_.resend();
        bonusLink_.resend();
    }
    // It waits on the server for what a feature has been granted, and goes on after a re-login.
    bool awaitsFeature() const { return spinLink_.insisting() || bonusLink_.insisting(); }
    // The player's stop button.
    void stopNormalSpin() { reels_.stopNormalSpin(); }

    // From the trigger to the collection.
    bool bonuGameTriggered() const {
        return bonusWon_ ||
               (theme_.freeSpins.quietsNoticesUntilBatch && freeSpinsTriggered() && !inFreeSpins_);
    }
    bool freeSpinsTriggered() const { return freeSpinsWon_ > 0; }
    // They are under way, and go on after a re-login.
    bool playingFreeSpins() const { return inFreeSpins_ || reSpinsLeft_; }
    // Some of them are still to be shown.
    bool freeSpinsLeft() const { return (inFreeSpins_ && !lastFreeSpinShown_) || reSpinsLeft_; }
    // The balance that the server last named in this round.
    std::optional<Coins> serverCoins() const { return serverCoins_; }
    // A bonus game has won free spins, this many, to be counted from this balance. They follow the game, and
    // the game ends without its end pop-up.
    void winFreeSpins(int count, Coins balance);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
    // The stages of a spin, in order. Those that give a task may take time.

    // The last spin's decorations have gone, and the reels have started.
    virtual void onSpinStart(SpinKind) {}
    // Before the reels and the experience bar see it. It may change the reply, or throw JsonError to drop it.
    virtual void readReply(SpinReply&) {}
    // The board is in; the reels go on turning until this ends.
    virtual Task holdReels() { return {}; }
    // It may change outcome().
    virtual Task onReelsAtRest();
    // It may turn the reels again without a bet; only the last outcome is shown as a result.
    virtual Task spinAgain() { return {}; }
    // The lines are drawn, and the win is not yet counted.
    virtual Task onLinesDrawn() { return {}; }
    virtual std::unique_ptr<BigWinLayer> makeBigWin(const BigWin& win);

    // The stages of the free spins.

    virtual Task celebrateFreeSpins() { return celebrate(theme_.freeSpins.trigger.celebration); }
    virtual void fillFreeSpinStart(Layout&, int /*count*/) {}
    // The start pop-up has been pressed; the free spins are about to be asked for.
    virtual void onFreeSpinsBegin() {}
    // A free spin that was asked for alone is over. It adds its win to `freeTotalWin`.
    virtual Task showFreeSpin(int stillToCome);
    virtual Seconds pauseAfterFreeSpin() const { return pause(theme_.pauses.nextFreeSpin); }
    virtual void onLastFreeSpinShown() {}

    // The stages of the bonus game.

    virtual Task celebrateBonus() { return celebrate(theme_.bonus.trigger.celebration); }
    // Start pop-up, request, game, big win and end pop-up. The prize is credited when it ends.
    virtual Task presentBonus();
    // The request is on its way; a game whose first screen waits for the reply may open it now.
    virtual void onBonusRequested() {}
    // The start pop-up has gone, and the game is yet to be asked for: the machine makes way for it.
    virtual Task enterBonus() { return {}; }
    // A HUD that goes after the entry has gone: the machine ends its way into the game.
    virtual Task finishEntry() { return {}; }
    // The end pop-up has gone, and the prize is yet to be credited: the machine comes back.
    virtual Task leaveBonus() { return {}; }
    // Keeps what the game will show, and gives its total. Throws JsonError.
    virtual Coins readBonus(const Json& /*result*/) { return 0; }
    // The reply is in. Ends when the game's screen has gone.
    virtual Task playBonusGame() { return {}; }
    // The game has ended, and a HUD that comes back at its end is back: its screen takes its leave before
    // the big win or the end pop-up.
    virtual Task closeBonusGame() { return {}; }
    // For what the end pop-up shows besides the total.
    virtual void fillBonusEnd(Layout&) {}
    // The prize before the bet multiplier, for an end pop-up that shows it.
    void setBonusBase(Coins base) { bonusPrize_.base = base; }

    // The round is over, or abandoned: a theme takes down what it put up for it.
    virtual void onRoundEnd() {}

    // What the stages work with.

    const Theme& theme() const { return theme_; }
    const ReelGrid& grid() const { return theme_.grid; }
    MachineHost& gscene() const { return *gscene_; }
    // False in the King of Gamblers mode.
    bool forCoins() const { return gscene().mode().forCoins; }
    SlotReelWidget& reels() const { return reels_; }
    WinLines& lines() { return lines_; }
    const SpinReply& reply() const { return reply_; }
    // The spin on the reels.
    Outcome& outcome() { return outcome_; }
    const Outcome& outcome() const { return outcome_; }
    const BonusPrize& bonusPrize() const { return bonusPrize_; }
    SpinKind spinKind() const { return spinKind_; }
    // What a level reached by this reply awards; its own window counts it in, so the result's balance leaves
    // it out.
    Coins levelAwardDue() const { return levelUpDue_ ? levelUpDue_->award : 0; }
    Seconds pause(const Pause& pause) const {
        return outcome_.lines.empty() ? pause.withoutLines : pause.withLines;
    }

    // Goes at the next spin.
    template <class T>
    T& untilNextSpin(T& node) {
        return spinProps_.add(node);
    }
    // Goes at the end of the round, at the latest.
    template <class T>
    T& untilRoundEnd(T& node) {
        return roundProps_.add(node);
    }
    // A node of the round's own on the scene's overlay at `depth`, gone at the end of the round at the
    // latest.
    template <class T, class... Args>
    T& onOverlay(int depth, Args&&... args) {
        return untilRoundEnd(gscene().overlay().addChild<T>(depth, std::forward<Args>(args)...));
    }
    // Opens a game there, plays it through and takes it down.
    template <class Game, class... Args>
    Task playGame(int depth, Args&&... args) {
        Game& game = onOverlay<Game>(depth, std::forward<Args>(args)...);
        co_await game.play();
        game.removeFromParent();
    }
    Armature& playEffeft(const Animation& animation, Vec2 point, int depth = SlotZorder::effectDepth);
    // The centres of the cells that a paid spin's event turns wild, in the server's order, moved by `offset`;
    // none on another spin.
    std::vector<Vec2> paidWildPlaces(Vec2 offset = {}) const;
    // Counts part of the spin's win before its result, while the reels rest: the balance lacks the rest of
    // outcome().win until the result counts it in. A level's award is still in it; the result takes that out,
    // for the level-up window to count in. Where the reply names a big win, which the whole award makes, this
    // part counts as slowly and as quietly as a big win's.
    void showInterimWin(Coins win);
    FeaturePopup& openPopup(const PopupStyle& style, Coins amount, std::optional<int> depth = {});
    // The title signs that make way hide while it is up, as they do for every pop-up.
    void makeWayFor(Node& window) { signs_.makeWayFor(window); }

    // One turn of the reels, up to their rest: on the server's answer to `act`, or on a stored outcome.
    Task askAndTurn(SpinKind kind, int act);
    RoundRequest nextRequest() { return {.askNum = asksInRound_++, .reqNum = ++requestsMade_}; }
    // What the server pays of a feature that it still owed, it pays into this paid reply: shown apart from
    // its own win.
    Task showOwedPayment(Coins balanceBeforeReply);
    // A feature's request was given up on, or its round broken off: the server still owes what it pays, and
    // pays it into a later reply.
    void oweFeature();
    Task turnTo(SpinKind kind, Outcome stored);
    // A paid spin's reels turn again on a board that its reply brought, with no stop button, and stop
    // exactly when the reels may first be stopped. To the scene it is still the paid spin.
    Task replay(Outcome stored);
    // Re-spins that came with the paid reply, each after `between`, without a bet or a request; each stops as
    // a stored free spin does, and the round that plays them counts no auto spin. Their sum is then the
    // round's win, on top of the reply's balance, and the last of them shows its lines. While they play they
    // are free spins to the scene.
    Task replayStored(std::vector<Outcome> spins, Seconds between);
    // The cells of the board whose symbols dance as the style has it; a theme may name others.
    std::vector<Cell> dancers(const Celebration& style) const;
    Task celebrate(Celebration style) { return celebrate(style, dancers(style)); }
    Task celebrate(Celebration style, std::vector<Cell> cells);
    Task levelUpIfDue();
    // Ends when readBonus has taken the reply.
    Task requestBonus();

    // The free spins won nothing and no big win: they end as a paid spin does, without their end pop-up, and
    // their music plays on.
    bool freeSpinsEndQuietly() const;

    Coins freeTotalWin = 0;

private:
    void startSpin(SpinKind kind);
    void receiveResult(const Json& message, int act);
    void noteTriggers();
    int freeSpinsFor(const SpinReply& reply);
    // The bet multiplier on a bonus game's end pop-up, as its style writes it.
    void showBonusBet(Label& label, const PopupStyle& end) const;
    int keptCount() const;
    void setLastCount(int count);
    Task bringToRest(bool anticipates);
    Job arrangeStop();
    Seconds delaytostop() const;
    // The reply's, with the re-spins' total, less a level's award, which its own window counts in.
    Coins balanceAfterRound() const { return reply_.coin + reSpinsWin_.value_or(0) - levelAwardDue(); }
    Task showResult(Earned result);
    // The big win's show counts it in.
    bool defers(const Earned& result) const { return result.bigWinScore && theme_.bigWin.defersResult; }
    Task showBigWin(BigWin::Origin origin, BigWinClass size, Earned result, Seconds delay = {});
    // The paid spin's, and the piles that follow it.
    Task showPaidBigWin(BigWin::Origin origin, Earned result, Seconds lead, bool lastAutoSpin);

    // Awaits the dance that is under way, turning the side buttons off as the feature's trigger says.
    Task dance(const Trigger& trigger, Task celebration);
    Task runFreeSpins();
    Task openFreeSpins();
    Task playBatch();
    Task playOneAtATime();
    Task closeFreeSpins();
    Coins balanceAfterFreeSpins() const;
    // The lobby's button and those beside it stay on through the free spins, as the theme says.
    bool keepsSideButtons() const;
    Task runBonus();
    void hideHudAt(BonusRules::Hud::Goes moment);
    void clearPilesFor(const Trigger& trigger);
    void collectMiniGameCoins();
    void endRound();

    const Theme theme_;
    SpriteSheet sheet_;
    TitleSigns signs_;
    SlotReelWidget& reels_;
    WinLines lines_;
    Anticipation anticipation_;
    ServerLink spinLink_;
    ServerLink bonusLink_;
    MachineHost* gscene_ = nullptr;
    NodeGroup spinProps_;
    NodeGroup roundProps_;

    SpinKind spinKind_ = SpinKind::paid;
    Seconds spinStartedAt_{};
    SpinReply reply_;
    Outcome outcome_;
    BonusPrize bonusPrize_;
    BigWinClass bigWinDue_ = BigWinClass::none;
    bool bigWinDropped_ = false;  // the paid reply names one, which the feature that it wins leaves unshown
    std::optional<LevelUp> levelUpDue_;
    bool bonusWon_ = false;
    int freeSpinsWon_ = 0;
    int lastWayCount_ = keptCount();
    bool firstFreeSpin_ = false;  // on the reels; its board came with the reply
    bool inFreeSpins_ = false;
    bool lastFreeSpinShown_ = false;
    std::optional<Coins> serverCoins_;
    // The requests of the round so far, the paid spin the first: the next one's place in it.
    int asksInRound_ = 0;
    int requestsMade_ = 0;                // by this machine, of every round
    std::optional<Coins> freeSpinsFrom_;  // the balance that a bonus game's free spins add to
    bool replaying_ = false;              // a paid spin's board turns again
    // Re-spins on the stored-spin machinery are left to play, and the scene's rules for free spins hold for
    // them: its stop button stops their reels, a re-login leaves them to play on, a tournament's notice is
    // dropped.
    bool reSpinsLeft_ = false;
    std::optional<Coins> reSpinsWin_;
    bool interimShown_ = false;  // a part of the paid spin's win, which its result counts on from
    Task bigWinBeside_;          // the paid spin's, running beside the dance of the free spins that it won
    Seconds pauseAfterRound_{};
    bool swiped_ = false;
    bool linesStandStill_ = false;
};

// A theme's machine that its description alone sets up: `class Machine : public MachineOf<describe>` holds
// only the stages that the theme plays its own way.
template <Theme (*describe)(), class Base = SlotMachineLayer>
class MachineOf : public Base {
public:
    MachineOf() : Base(describe()) {}
};

}  // namespace glim
