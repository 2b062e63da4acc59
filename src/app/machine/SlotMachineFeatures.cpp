// The frames round a machine's free spins and round its bonus game.
#include "app/machine/SlotMachineLayer.h"
#include "app/publicdata/GameData.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NetManager.h"

namespace glim {
namespace {

constexpr Seconds afterBigWin = 1.5s;  // from a bonus game's big win to its pop-up

// Runs ahead of the dance. The side buttons are freed first, so that a lock that also turns
// everything off at once has the last word.
void beginFeature(const Trigger& trigger, Hud& hud) {
    if (trigger.autoSpins.atTrigger) hud.countAutoSpin(trigger.autoSpins.restsAtZero);
    const ButtonLock lock = trigger.locksButtons;
    if (lock.freed) hud.enableSideButtons(true);
    if (lock.offAtOnce()) hud.disableAllButtons();
}

}  // namespace

FeaturePopup& SlotMachineLayer::openPopup(const PopupStyle& style, Coins amount, std::optional<int> depth) {
    // A depth from the caller wins over the style's; the bonus game's end passes one after a big
    // win, and nullopt falls back to the style.
    const int at = depth.value_or(style.depth);
    Node& scene = gscene().overlay();
    FeaturePopup& popup = style.onMachine ? untilRoundEnd(addChild<FeaturePopup>(at, style, amount, &scene))
                                          : onOverlay<FeaturePopup>(at, style, amount);
    if (const auto& shadows = style.edgeShadows) {
        popup.goesWithIt(addEdgeShadow(scene, shadows->first, true));
        popup.goesWithIt(addEdgeShadow(scene, shadows->second, false));
    }
    makeWayFor(popup);
    return popup;
}

std::vector<Cell> SlotMachineLayer::dancers(const Celebration& style) const {
    std::vector<Cell> cells = onePerSymbol(reels_, outcome_.board.cellsOf(style.symbol));
    if (!style.columns.empty())
        std::erase_if(cells, [&](Cell cell) { return std::ranges::count(style.columns, cell.col) == 0; });
    if (style.onePerColumn) {
        // Only neighbours are compared, so this relies on the cells coming column by column:
        // columns 1, 1, 3 leave the first cell of column 1 and the one of column 3.
        const auto [end, last] = std::ranges::unique(cells, {}, &Cell::col);  // each column's from the top
        cells.erase(end, last);
    }
    return cells;
}

// With none of its symbols on the board there is nothing to wait for.
Task SlotMachineLayer::celebrate(Celebration style, std::vector<Cell> cells) {
    if (cells.empty()) co_return;
    if (style.hidesLines) {
        lines_.hideAllLines();
        lines_.removeBanner();
    }

    const Rect window = style.clipToReels ? grid().window() : box();
    // All the dances share this clipped parent, so that one removal at the end takes them away
    // together; a lingering celebration leaves it to the next spin.
    Node& floor = untilNextSpin(addChild<RectClip>(SlotZorder::effectDepth, window));
    Armature* lead = nullptr;
    for (const Cell cell : cells) {
        const Vec2 center = symbolCenter(reels_, cell);
        Animation dance = style.animation;
        // Parts count from 1, while the list of offsets starts at 0. A part outside the list keeps
        // the animation's own offset.
        const int part = outcome_.board[cell].part;
        if (part >= 1 && part <= std::ssize(style.offsetByTopPart))
            dance.offset = style.offsetByTopPart[part - 1];
        Vec2 place = center;
        // Row 1 is the top row and y grows upwards: with the origin at 100 and three rows of 120,
        // the upper edge is at 460.
        if (style.topRowAtUpperEdge && cell.row == 1)
            place.y = grid().origin.y + grid().rownum * grid().cell.height;
        // A symbol whose middle lies on or below the lower edge dances on that edge instead,
        // without the offset. This comes after the top row's rule and overrides it where both
        // apply.
        if (style.cutAtLowerEdge && center.y <= grid().origin.y) {
            place.y = grid().origin.y;
            dance.offset = {};
        }
        const double nudge = cell.col <= std::ssize(style.nudges) ? style.nudges[cell.col - 1] : 0;
        lead = &play(dance, floor, place + Vec2{nudge, 0});
        // The frame goes to the symbol's true middle, without the edge rules or the nudge, and on
        // the machine itself, so the clip does not cut it.
        if (style.frame) playEffeft(style.frame, center);
    }
    // One pass more than there are loops: the last one waits for nothing, but lets a sound follow
    // the final loop. With two loops and no list, sounds start at 0 and 1; a list of just 2 gives
    // a single sound once both are over.
    for (int done = 0; done <= style.loops; ++done) {
        const bool due =
            style.soundAfter.empty() ? done < style.loops : std::ranges::count(style.soundAfter, done) > 0;
        if (due && !style.sound.empty()) {
            // One entry for each time that the sound is played, holding its duck. On the first
            // pass a stated opening replaces the one play per symbol, which in turn replaces the
            // single play.
            std::vector plays{style.duck};
            if (done == 0 && style.openingPerSymbol) plays.assign(cells.size(), style.duck);
            if (done == 0 && !style.opening.empty()) plays = style.opening;
            const int owner = style.soundOf ? style.soundOf : theme_.id;
            for (const Seconds duck : plays) musicPlay().playThemeSound(owner, style.sound, duck);
        }
        // The last dance started sets the pace for all. The list of cells is not empty here, so
        // there is one.
        if (done < style.loops) co_await wait(lead->duration(style.animation.movement));
    }
    if (!style.lingers) floor.removeFromParent();
}

// The lock's timer is the machine's own, so that a reset stops it with the rest.
Task SlotMachineLayer::dance(const Trigger& trigger, Task celebration) {
    Hud& hud = gscene().hud();
    const ButtonLock lock = trigger.locksButtons;
    Job off;
    if (lock.from == ButtonLock::From::dance && !lock.offAtOnce())
        off = after(lock.into, [&hud] { hud.disableAllButtons(); });
    co_await celebration;
    // A timer still active means that the dance was shorter than the lock's delay: with a delay of
    // 2 seconds and a dance of 1.5, the buttons go off at 1.5. If the timer has fired, they are
    // off already.
    if (off.active() || lock.from == ButtonLock::From::startPopup) {
        off.cancel();
        hud.disableAllButtons();
    }
}

Task SlotMachineLayer::runFreeSpins() {
    const bool singly = theme_.freeSpins.source == FreeSpinRules::Source::oneAtATime;
    inFreeSpins_ = singly;  // a batch is under way only once it is in
    firstFreeSpin_ = true;
    // Cleared before the first request, because single spins add to it and receiveResult() records
    // it together with the new spin's win as the missed bonus.
    freeTotalWin = 0;
    co_await openFreeSpins();
    const Task spins = singly ? playOneAtATime() : playBatch();
    co_await spins;
    lastFreeSpinShown_ = true;
    co_await closeFreeSpins();
}

Task SlotMachineLayer::openFreeSpins() {
    using enum FreeSpinRules::PanelIn;
    const FreeSpinRules& rules = theme_.freeSpins;
    Hud& hud = gscene().hud();
    beginFeature(rules.trigger, hud);

    if (rules.panelIn == atTrigger || rules.panelIn == atTriggerAndPress) hud.showFreeSpinUI(freeSpinsWon_);
    clearPilesFor(rules.trigger);
    co_await dance(rules.trigger, celebrateFreeSpins());
    if (rules.panelIn == withPopup) hud.showFreeSpinUI(freeSpinsWon_);
    const auto begin = [this, &rules] {
        if (rules.ownMusic) musicPlay().playFreeSpinMusic();
        if (rules.panelIn == atTriggerAndPress) gscene().hud().showFreeSpinUI(freeSpinsWon_, true);
    };
    if (!rules.start.layout.empty()) {
        FeaturePopup& start = openPopup(rules.start, freeSpinsWon_);
        fillFreeSpinStart(start.layout(), freeSpinsWon_);
        // At the press: a pop-up that slides away is still on its way out.
        start.pressed.listen(*this, begin);
        co_await gone(start);
    } else {
        begin();
    }
    // A big win that playRound() left running beside the trigger must end before the first free
    // spin starts. It is taken out of the member so that it is awaited once; with none, the empty
    // task holds nothing up.
    const Task besideShow = std::exchange(bigWinBeside_, {});
    co_await besideShow;

    // Repeated for every theme, so that the panel is in by now whichever moment the rules chose.
    // The side buttons come back after the general lock, which would otherwise take them along.
    hud.showFreeSpinUI(freeSpinsWon_);
    hud.disableAllButtons();
    if (keepsSideButtons()) hud.enableSideButtons(true);
    gscene().counters().stopUpdateResults();
    onFreeSpinsBegin();
}

// It is played for the entries that it has.
Task SlotMachineLayer::playBatch() {
    // This request also turns the reels to the batch's first entry, so the loop below begins by
    // showing a result and turns to the next entry at its foot.
    co_await askAndTurn(SpinKind::free, theme_.freeSpins.act);
    freeTotalWin = reply_.totalWinBet;
    const int total = static_cast<int>(reply_.spins.size());
    const int shownTotal = theme_.freeSpins.totalStaysWon ? freeSpinsWon_ : total;

    for (int left = total;; --left) {
        // The batch's big win is its last spin's to show; the spins before it win quietly beside it.
        Earned result{
            .win = outcome_.win, .freeSpinLeft = left, .besideBigWin = reply_.bigWin != BigWinClass::none};
        // Only the last spin carries a score, and it is the whole batch's total rather than that
        // spin's own win.
        if (left == 1 && result.besideBigWin) result.bigWinScore = freeTotalWin;
        co_await showResult(result);
        gscene().hud().updateFreeSpin(left - 1, shownTotal);
        if (left == 1) break;

        co_await levelUpIfDue();
        co_await wait(pauseAfterFreeSpin());
        // With ten entries, left is 10 while entry 0 is shown, and entry 1 follows; at 2 the last
        // one, entry 9, is turned. The break above keeps the index inside the list.
        co_await turnTo(SpinKind::free, reply_.spins[total - left + 1]);
    }
}

Task SlotMachineLayer::playOneAtATime() {
    for (int total = freeSpinsWon_, before = freeSpinsWon_;;) {
        co_await askAndTurn(SpinKind::free, theme_.freeSpins.act);
        co_await spinAgain();
        // The server's count of spins still to come steers the loop, so spins won on the way
        // prolong it without any sum here.
        const int left = reply_.scatterNum;
        co_await showFreeSpin(left);
        // Say 10 were won and the count rises from 5 to 8. A theme whose raise sets the total then
        // shows 8; any other keeps the larger figure, 10. A count that falls leaves the total
        // alone.
        total = theme_.freeSpins.raiseSetsTotal && left > before ? left : std::max(total, left);
        before = left;
        gscene().hud().updateFreeSpin(left, total);
        if (left == 0) break;

        co_await levelUpIfDue();
        co_await wait(pauseAfterFreeSpin());
    }
}

Task SlotMachineLayer::showFreeSpin(int stillToCome) {
    freeTotalWin += outcome_.win;
    // The figure passed on is not the real count: it is 1 for the last spin and 2 for any before
    // it. playBatch() passes the exact number instead.
    return showResult({.win = outcome_.win, .freeSpinLeft = stillToCome > 0 ? 2 : 1});
}

Task SlotMachineLayer::closeFreeSpins() {
    const FreeSpinRules& rules = theme_.freeSpins;
    Hud& hud = gscene().hud();
    Counters& counters = gscene().counters();
    if (forCoins()) gameData().clearMissedBonus();
    if (rules.panelOut == FreeSpinRules::PanelOut::afterLastSpin) hud.showNormalUIFromFreeSpin();
    onLastFreeSpinShown();

    const bool big = reply_.bigWin != BigWinClass::none;
    const AutoSpinUse& autoSpins = rules.trigger.autoSpins;
    // The auto spin is counted at one of two moments, depending on whether a big win follows, and
    // resting at zero applies only without one.
    if (big ? autoSpins.atBigWinEnd : autoSpins.atEnd) hud.countAutoSpin(!big && autoSpins.restsAtZero);
    if (big) {
        // The score may be the whole run's total or just the last spin's win, while the result's
        // own win stays that of the last spin.
        const Coins score =
            rules.bigWinScore == FreeSpinRules::BigWinScore::total ? freeTotalWin : outcome_.win;
        const Earned result{.win = outcome_.win, .freeSpinLeft = 1, .bigWinScore = score};
        co_await showBigWin(BigWin::Origin::freeSpins, reply_.bigWin, result,
                            pause(theme_.pauses.beforeFreeSpinBigWin));
        if (keepsSideButtons()) hud.enableSideButtons(true);
    }
    co_await levelUpIfDue();
    // This way out shows no end pop-up and leaves the music as it is, so the panel, the auto
    // spin's count and the balance are all settled here.
    if (freeSpinsEndQuietly()) {
        // In manual play the last free spin's lines stand as they were drawn; an auto run that ends here
        // leaves them taking turns, as after any of its spins.
        linesStandStill_ = !hud.autoSpinning();
        hud.showNormalUIFromFreeSpin();
        hud.countAutoSpin();
        counters.countCoinsTo(balanceAfterFreeSpins());
        pauseAfterRound_ = pause(theme_.pauses.nextAutoSpin);
        co_return;
    }
    co_await wait(big ? theme_.pauses.freeSpinEndAfterBigWin : pause(theme_.pauses.beforeFreeSpinEnd));
    co_await gone(openPopup(rules.end, freeTotalWin));

    hud.endAutoSpinAtZero();
    musicPlay().playThemeMusic();
    pauseAfterRound_ = theme_.pauses.afterFreeSpins;
    // What follows credits the win, which concerns play for coins alone.
    if (!forCoins()) co_return;
    hud.showNormalUIFromFreeSpin();
    counters.collect(freeTotalWin, balanceAfterFreeSpins());
    counters.piles().instantPileCoins(freeTotalWin, big);
}

bool SlotMachineLayer::keepsSideButtons() const {
    return theme_.freeSpins.trigger.locksButtons.value().onThroughFreeSpins;
}

bool SlotMachineLayer::freeSpinsEndQuietly() const {
    return theme_.freeSpins.endsQuietlyWithoutWin && freeTotalWin == 0 && reply_.bigWin == BigWinClass::none;
}

// One at a time a reply can be lost on the way, and only the server's own figure still holds its win.
Coins SlotMachineLayer::balanceAfterFreeSpins() const {
    if (theme_.freeSpins.source == FreeSpinRules::Source::oneAtATime) return reply_.coin;
    // Free spins won by a bonus game count on from the balance handed to winFreeSpins(), whatever
    // the counter shows: 5000 there and 1200 won make 6200.
    if (freeSpinsFrom_) return *freeSpinsFrom_ + freeTotalWin;
    return gscene().counters().balance() + freeTotalWin;
}

Task SlotMachineLayer::runBonus() {
    beginFeature(theme_.bonus.trigger, gscene().hud());
    gscene().counters().piles().hide();
    clearPilesFor(theme_.bonus.trigger);
    co_await dance(theme_.bonus.trigger, celebrateBonus());
    hideHudAt(BonusRules::Hud::Goes::withStartPopup);
    co_await presentBonus();
    gscene().showUI(true);  // at the latest as the end pop-up goes
    // collectMiniGameCoins() is skipped on this path, so the flag must be cleared here:
    // playRound() tests it again after the free spins and would play the same bonus game a second
    // time.
    if (freeSpinsFrom_ && theme_.bonus.creditedWithFreeSpins) {
        bonusWon_ = false;
        co_return;
    }
    co_await leaveBonus();
    collectMiniGameCoins();
}

void SlotMachineLayer::clearPilesFor(const Trigger& trigger) {
    if (trigger.piles != Trigger::Piles::left)
        gscene().counters().piles().clearCoinPiles(trigger.piles == Trigger::Piles::sink);
}

// Called at each moment where the panel may go; the call that matches the theme's choice acts and
// the others do nothing.
void SlotMachineLayer::hideHudAt(BonusRules::Hud::Goes moment) {
    if (theme_.bonus.hud.goes == moment) gscene().showUI(false);
}

Task SlotMachineLayer::presentBonus() {
    const BonusRules& rules = theme_.bonus;
    const bool askEarly = rules.request == BonusRules::Request::withStartPopup;
    // Asked early, the request runs while the pop-up is still open, which hides the wait. The same
    // task is awaited further down, so it is not sent twice.
    const Task earlyReply = askEarly ? requestBonus() : Task();
    if (!rules.start.layout.empty()) {
        FeaturePopup& start = openPopup(rules.start, 0);
        if (!rules.start.shownWithReply.empty()) start.holdFor(earlyReply, rules.start.shownWithReply);
        // The tournament panel and the jackpot's title go at the press, while a sliding pop-up drops away.
        if (rules.hidesSidePanels) start.pressed.listen(*this, [this] { gscene().showSidePanels(false); });
        co_await gone(start);
    }
    hideHudAt(BonusRules::Hud::Goes::atPlay);
    // Also needed after a start pop-up that hid them at the press, as a theme without such a
    // pop-up reaches this line directly.
    if (rules.hidesSidePanels) gscene().showSidePanels(false);
    co_await enterBonus();
    hideHudAt(BonusRules::Hud::Goes::afterEntry);
    co_await finishEntry();
    const Task reply = askEarly ? earlyReply : requestBonus();
    onBonusRequested();
    // The game must not begin sooner, because the reply's reader is what fills in the prize.
    co_await reply;
    co_await playBonusGame();
    if (rules.hud.comesBack == BonusRules::Hud::ComesBack::atGameEnd) gscene().showUI(true);
    co_await closeBonusGame();
    if (freeSpinsFrom_) co_return;  // the free spins that it has won are its prize

    const bool big = bonusPrize_.bigWin != BigWinClass::none;
    if (big) {
        const Earned result{.win = bonusPrize_.totalWin, .bigWinScore = bonusPrize_.totalWin};
        gscene().showUI(true);
        // Where the theme defers the result, showBigWin() hands it to the big win's own show, and
        // counting it here would show it twice.
        if (!theme_.bigWin.defersResult) {
            gscene().counters().showResultEarned(result);
            gscene().onResultShown();
        }
        co_await showBigWin(BigWin::Origin::bonus, bonusPrize_.bigWin, result);
        co_await wait(afterBigWin);
    }
    FeaturePopup& end =
        openPopup(rules.end, bonusPrize_.totalWin, big ? rules.end.depthAfterBigWin : std::nullopt);
    if (!rules.end.baseLabel.empty()) showAmount(end.layout().label(rules.end.baseLabel), bonusPrize_.base);
    if (!rules.end.betLabel.empty()) showBonusBet(end.layout().label(rules.end.betLabel), rules.end);
    fillBonusEnd(end.layout());
    // The tournament panel and the jackpot's title come back at the press, while a sliding pop-up goes.
    end.pressed.listen(*this, [this] { gscene().showSidePanels(true); });
    co_await gone(end);
}

void SlotMachineLayer::showBonusBet(Label& label, const PopupStyle& end) const {
    // The bet is either the current one or worked out from the prize: a total of 5000 on a base of
    // 50 gives 100. A base of 0 gives 0 instead of a division by zero.
    const Coins base = bonusPrize_.base;
    const Coins bet = !end.betFromTotal ? gscene().hud().bets.curBetNum()
                      : base > 0        ? bonusPrize_.totalWin / base
                                        : 0;
    if (end.groupedBet) {
        showAmount(label, bet);
    } else {
        label.setText(std::to_string(bet));
    }
    if (!end.betSuffix.empty()) label.setText(label.text() + end.betSuffix);
}

Task SlotMachineLayer::requestBonus() {
    // Taken once and captured by value, so each repeated try carries the same numbers and
    // ServerLink can match a late reply to it.
    const RoundRequest which = nextRequest();
    const std::function send = [this, which] {
        netManager().requestSpinBonus(theme_.id, gscene().hud().bets.curBetNum(), bonusGameAct, which);
    };
    const std::function read = [this](const Json& param) {
        const Coins coin = parseAmount(param["coin"]);
        const BigWinClass bigWin =
            theme_.bonus.showsBigWin ? parseBigWin(param["bigWin"]) : BigWinClass::none;
        // Reset first, so that a base from an earlier game cannot linger. The assignment below
        // reads the field back, which keeps a base that readBonus() may have set.
        bonusPrize_.base = 0;
        // All parsing comes before the balance is touched: a reply that fails here leaves the
        // server's figure and the missed bonus as they were.
        const Coins total = readBonus(param["result"]);
        bonusPrize_ = {total, coin, bigWin, bonusPrize_.base};
        serverCoins_ = coin;
        gscene().counters().followServer(coin);
        gameData().recordMissedBonus(theme_.id, bonusPrize_.totalWin);
    };
    co_await bonusLink_.insist(which, send, read);
}

// A set balance also marks the spins as the bonus game's prize: presentBonus() then skips its end
// pop-up, and endRound() clears the mark.
void SlotMachineLayer::winFreeSpins(int count, Coins balance) {
    freeSpinsWon_ = count;
    freeSpinsFrom_ = balance;
}

void SlotMachineLayer::collectMiniGameCoins() {
    Counters& counters = gscene().counters();
    bonusWon_ = false;
    gameData().clearMissedBonus();
    gscene().hud().endAutoSpinAtZero();
    gscene().showSidePanels(true);
    // After a big win the win has been shown already and is only collected; otherwise showing the
    // result and moving the balance are one step.
    if (bonusPrize_.bigWin != BigWinClass::none) {
        counters.collect(bonusPrize_.totalWin, bonusPrize_.coin);
    } else {
        counters.showResultEarned({.win = bonusPrize_.totalWin, .total = bonusPrize_.coin});
    }
    counters.piles().clearCoinPiles();
    using enum BonusRules::LinesAfter;
    const BonusRules::LinesAfter after = theme_.bonus.linesAfter;
    // Both choices draw the lines at once; they differ in the flag set below, which keeps the
    // lines still.
    if (after == shownAtOnce || after == standStill) lines_.showAllLines();
    if (after == fadedIn) lines_.fadeInAllLines();
    if (after == gone) lines_.removeCurLines();
    linesStandStill_ = after == standStill;
    if (!freeSpinsTriggered() || !theme_.bonus.musicLastsUntilFreeSpins) musicPlay().playThemeMusic();
    pauseAfterRound_ = theme_.pauses.afterBonus;
}

}  // namespace glim
