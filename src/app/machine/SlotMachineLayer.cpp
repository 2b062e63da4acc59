// The round and the spin. The two features are in SlotMachineFeatures.cpp.
#include "app/machine/SlotMachineLayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/layer/common/Flight.h"
#include "app/publicdata/GameData.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NetManager.h"
#include "platform/core/Runtime.h"
#include "platform/gfx/Images.h"

namespace glim {
namespace {

using InFreeSpins = AnticipationStyle::InFreeSpins;

constexpr double swipeLength = 50;

bool triggers(const SpinReply& reply, const Trigger& trigger) {
    switch (trigger.by) {
        case Trigger::By::never: return false;
        case Trigger::By::bonusGameWayPresent: return reply.bonusGameWay.has_value();
        case Trigger::By::bonusGameWayAbove0: return reply.bonusGameWay > 0;
        case Trigger::By::bonusGameWayIs1: return reply.bonusGameWay == 1;
        case Trigger::By::scatterNum: return reply.scatterNum > 0;
    }
    return false;
}

// So that nothing is loaded in the middle of a spin: the theme's animations, the big win's backdrop, plate
// and digits, which it shows at once, the coins that fly to the balance, and the layouts that a round may
// open, with their countdown. Large pictures are decoded on other threads meanwhile.
void preload(const Theme& theme) {
    for (const Json& name : gameData().getArmartureNameInfo()[theme.id - firstThemeId].items())
        Armature(name.text());
    images().get("blackbg.png");
    images().get(theme.bigWin.scorePlate);
    images().get(theme.bigWin.digits.image);
    images().get(flyingCoinImage);
    images().get("countdown_dial.png");
    // The pop-ups, and the banners of five and six of a kind. With braces, not parentheses, or the first
    // would declare a pointer named after the layout and build nothing.
    for (const std::string* layout : {&theme.freeSpins.start.layout, &theme.freeSpins.end.layout,
                                      &theme.bonus.start.layout, &theme.bonus.end.layout}) {
        if (!layout->empty()) Layout{*layout};
    }
    Layout{"5kind"};
    if (theme.grid.colnum >= 6) Layout{"6kind"};
}

}  // namespace

SlotMachineLayer::SlotMachineLayer(Theme theme)
    : theme_(std::move(theme)),
      sheet_(theme_.sheet),
      signs_(*this),
      reels_(buildReels(*this, theme_, signs_)),
      lines_(*this, reels_, theme_.wins),
      anticipation_(*this, reels_, theme_.anticipation),
      spinLink_(*this),
      bonusLink_(*this) {
    if (const auto unstated = unstatedRules(theme_); !unstated.empty())
        throw std::logic_error(
            fmt::format("theme {} leaves its own rules unstated: {}", theme_.id, fmt::join(unstated, ", ")));
    setTouchMode(TouchMode::share);
    preload(theme_);
    reels_.prepareMotion();
    for (ServerLink* link : {&spinLink_, &bonusLink_}) {
        link->timedOut.listen(*this, [this] { gscene().onNoReply(); });
        link->gaveUp.listen(*this, [this] {
            gscene().onFeatureUnanswered();
            oweFeature();
        });
        link->stalled.listen(*this, [this](bool stalled) { gscene().showServerBusy(stalled); });
    }
}

void SlotMachineLayer::attach(MachineHost& gscene) {
    gscene_ = &gscene;
    spinLink_.hear(gscene.mode().spinMessage);
    bonusLink_.hear(GameConst::MSGID_SPIN_BONUS);
}

bool SlotMachineLayer::onTouchBegan(const Touch&) {
    gscene().hud().spinButton.cancleAutoSpinLayer();
    swiped_ = false;
    return true;
}

void SlotMachineLayer::onTouchMoved(const Touch& touch) {
    if (touch.start.y - touch.position.y > swipeLength && !std::exchange(swiped_, true)) gscene().onSwipe();
}

Task SlotMachineLayer::playRound() {
    serverCoins_.reset();
    reSpinsWin_.reset();
    interimShown_ = false;
    if (!roundGoesOn()) asksInRound_ = 0;
    const Coins balanceBeforeReply = gscene().counters().balance();
    co_await askAndTurn(SpinKind::paid, paidSpinAct);
    co_await showOwedPayment(balanceBeforeReply);
    co_await spinAgain();

    Earned result{.win = reSpinsWin_.value_or(outcome_.win), .total = balanceAfterRound()};
    if (bigWinDue_ != BigWinClass::none) {
        result.bigWinScore = result.win;
        // The win box alone counts the re-spins' total; the balance takes it as the window closes.
        if (reSpinsWin_) result.total.reset();
        if (theme_.bonus.trigger.bigWin == TriggerBigWin::cancelsFeature) bonusWon_ = false;
        if (theme_.freeSpins.trigger.bigWin == TriggerBigWin::cancelsFeature) freeSpinsWon_ = 0;
    }
    result.besideBigWin = bigWinDropped_;
    result.countsOn = interimShown_;
    if (freeSpinsTriggered()) {
        result.winsFreeSpins = true;
        result.besideBigWin = reply_.bigWin != BigWinClass::none;
        if (theme_.freeSpins.triggerShownAsFreeSpin) result.freeSpinLeft = freeSpinsWon_;
    }
    co_await showResult(result);
    if (!defers(result)) gscene().onResultShown();

    Hud& hud = gscene().hud();
    const bool autoSpun = hud.autoSpinning();
    // Re-spins that came with the reply are the paid spin's own: an auto run that meets them plays one
    // paid spin more than its count.
    if (!bonusWon_ && !freeSpinsTriggered() && !reSpinsWin_) hud.countAutoSpin();
    const bool lastAutoSpin = autoSpun && !hud.autoSpinning();
    // Re-spins are credited as free spins are, and the run goes on after them as after free spins.
    pauseAfterRound_ = result.bigWinScore && !levelUpDue_ ? theme_.pauses.afterBigWin
                       : reSpinsWin_                      ? theme_.pauses.afterFreeSpins
                                                          : pause(theme_.pauses.nextAutoSpin);
    if (result.bigWinScore) {
        // A feature that turns the buttons off as it is won does so ahead of the big win that it lets show
        // first: else the lobby is open through the show's fanfare, with the feature never played.
        const auto offAtOnce = [](const Trigger& trigger) {
            return trigger.locksButtons.value().offAtOnce();
        };
        if ((bonusWon_ && offAtOnce(theme_.bonus.trigger)) ||
            (freeSpinsTriggered() && offAtOnce(theme_.freeSpins.trigger)))
            hud.disableAllButtons();
        // Re-spins wait for their lines, as the last of a batch does.
        const auto origin = reSpinsWin_ ? BigWin::Origin::reSpins : BigWin::Origin::spin;
        const Seconds lead = reSpinsWin_ ? pause(theme_.pauses.beforeFreeSpinBigWin) : Seconds{};
        const Task show = showPaidBigWin(origin, result, lead, lastAutoSpin);
        const bool beside = freeSpinsTriggered() && !levelUpDue_ &&
                            theme_.freeSpins.trigger.bigWin == TriggerBigWin::shownBeside;
        if (beside) {
            bigWinBeside_ = show;
        } else {
            co_await show;
        }
    }
    // The run goes on after re-spins as after free spins, with its stop panel, which a STOP on one of them
    // has hidden.
    if (reSpinsWin_) hud.showAutoSpinUI();
    // The lines do not wait for a level-up's windows, unless a feature or an auto spin is to follow them.
    if (levelUpDue_ && !bonusWon_ && !freeSpinsTriggered() && !hud.autoSpinning()) rest();
    co_await levelUpIfDue();
    if (bonusWon_) co_await runBonus();
    if (freeSpinsTriggered()) co_await runFreeSpins();
    if (bonusWon_) co_await runBonus();  // won by the free spins' batch
    endRound();
}

Task SlotMachineLayer::showPaidBigWin(BigWin::Origin origin, Earned result, Seconds lead, bool lastAutoSpin) {
    co_await showBigWin(origin, bigWinDue_, result, lead);
    linesStandStill_ = lastAutoSpin && theme_.bigWin.linesStandAfterLastAutoSpin;
    if (!freeSpinsTriggered() || theme_.bigWin.pilesBeforeFreeSpins)
        gscene().counters().piles().instantPileCoins(result.win, true);
}

void SlotMachineLayer::endRound() {
    bigWinBeside_ = {};
    roundProps_.dismissAll();
    levelUpDue_.reset();
    bonusWon_ = inFreeSpins_ = lastFreeSpinShown_ = replaying_ = reSpinsLeft_ = false;
    freeSpinsWon_ = 0;
    freeSpinsFrom_.reset();
    onRoundEnd();
}

void SlotMachineLayer::resetSloter() {
    stopAll();
    spinLink_.cancel();
    bonusLink_.cancel();
    spinProps_.dismissAll();
    lines_.removeCurLines();
    lines_.removeBanner();
    anticipation_.removeBonusThree();
    reels_.resetSlot();
    musicPlay().stopBgwEft();
    if (bonusWon_ || freeSpinsTriggered()) musicPlay().playThemeMusic();
    endRound();
    // Should the next spin open a new round after all (at another bet), the server pays the rest into it.
    if (roundGoesOn()) oweFeature();
}

// Kept with the balance that the reset leaves, for the next reply that pays it: this theme's next paid spin,
// or the lobby's hall if the player leaves first.
void SlotMachineLayer::oweFeature() {
    if (forCoins()) gameData().recordOwedFeature(theme_.id, gscene().counters().balance());
}

// Only the paid spin that opens a round may be refused and leave nothing owed: whatever is asked after it,
// the server has granted, also a spin that goes on with a round that a reset broke off.
Task SlotMachineLayer::askAndTurn(SpinKind kind, int act) {
    startSpin(kind);
    const RoundRequest which = nextRequest();
    const std::function send = [this, act, which] {
        (netManager().*gscene().mode().requestSpin)(theme_.id, gscene().hud().bets.curBetNum(), act, which);
    };
    const std::function read = [this, act](const Json& message) { receiveResult(message, act); };
    const Task asked =
        which.askNum == 0 ? spinLink_.ask(which, send, read) : spinLink_.insist(which, send, read);
    co_await asked;
    outcome_ = reply_.spins.front();
    const bool freeHolds =
        theme_.anticipation.freeSpinTriggerHolds && triggers(reply_, theme_.freeSpins.trigger);
    co_await bringToRest(kind == SpinKind::paid ? bonusWon_ || (freeSpinsTriggered() && freeHolds)
                                                : theme_.anticipation.inFreeSpins == InFreeSpins::always);
}

// The server says what it paid of a round that the player did not see to its end; the level award that it
// gave with it is counted in as the level-up's. Of a server that does not say, the balance before the reply,
// its own win and the level's award, which comes later, leave what the server added of its own: only a
// feature that the machine gave up on explains it.
Task SlotMachineLayer::showOwedPayment(Coins balanceBeforeReply) {
    if (!forCoins()) co_return;
    const std::optional<OwedFeature> kept = gameData().takeOwedFeature();
    if (const std::optional<UnfinishedRound>& paid = reply_.unfinishedRound) {
        if (gameData().firstToldOf(*paid) && paid->win > 0)
            co_await gscene().showOwedPayment(paid->theme, paid->win);
        co_return;
    }
    if (!kept || kept->theme != theme_.id) co_return;
    const Coins owed = reply_.coin - levelAwardDue() - balanceBeforeReply - outcome_.win;
    if (owed > 0) co_await gscene().showOwedPayment(theme_.id, owed);
}

Task SlotMachineLayer::turnTo(SpinKind kind, Outcome stored) {
    startSpin(kind);
    outcome_ = std::move(stored);
    co_await bringToRest(theme_.anticipation.inFreeSpins != InFreeSpins::never);
}

Task SlotMachineLayer::replay(Outcome stored) {
    replaying_ = true;
    startSpin(SpinKind::paid);
    outcome_ = std::move(stored);
    co_await bringToRest(theme_.anticipation.inReplays);
    replaying_ = false;
}

Task SlotMachineLayer::replayStored(std::vector<Outcome> spins, Seconds between) {
    if (spins.empty()) co_return;
    Coins won = 0;
    for (const Outcome& spin : spins) won += spin.win;
    // The server has credited them already: a reset on the way puts the balance where it stands.
    if (serverCoins_) {
        serverCoins_ = *serverCoins_ + won;
        gscene().counters().followServer(*serverCoins_);
    }
    reSpinsLeft_ = true;
    for (Outcome& spin : spins) {
        co_await wait(between);
        co_await turnTo(SpinKind::free, std::move(spin));
    }
    reSpinsLeft_ = false;
    reSpinsWin_ = won;
}

void SlotMachineLayer::startSpin(SpinKind kind) {
    Hud& hud = gscene().hud();
    spinKind_ = kind;
    spinStartedAt_ = scheduler().now();
    spinProps_.dismissAll();
    lines_.removeCurLines();
    linesStandStill_ = false;
    gscene().counters().piles().clearCoinPiles();

    const bool free = kind == SpinKind::free;
    reels_.setSpinType(free                 ? SpinType::freespin
                       : hud.autoSpinning() ? SpinType::autospin
                                            : SpinType::normal);
    reels_.makeSpin();
    if (free) hud.setEveryFreeSpinWin({});
    if (!free && !replaying_ && !hud.autoSpinning() && (forCoins() || theme_.stopButtonInGambler))
        hud.showStopButton(true);
    if (free && !firstFreeSpin_ && theme_.stopPanelInFreeSpins) hud.showStopButton(true);
    onSpinStart(kind);
}

void SlotMachineLayer::receiveResult(const Json& message, int act) {
    SpinReply reply = SpinReply::parse(message, grid().colnum, grid().rownum, theme_.wildRepeats);
    if (reply.act != act) throw JsonError("it answers another request");
    const Experience earned = reply.experience;
    if (!forCoins()) reply.bigWin = BigWinClass::none;
    readReply(reply);
    gscene().onSpinReply(reply);
    reply_ = std::move(reply);

    serverCoins_ = reply_.coin;
    gscene().counters().followServer(reply_.coin);
    ExpBar& expBar = gscene().expBar();
    if (reply_.experience.level > expBar.targetLevel())
        levelUpDue_ = {reply_.experience.level, reply_.levelAward};
    expBar.toUpdateExp(reply_.experience, gscene().hud().bets.totalBet());
    inFreeSpins_ = spinKind_ == SpinKind::free;
    if (inFreeSpins_ && theme_.freeSpins.record == FreeSpinRules::Record::missedBonus) {
        const bool batch = theme_.freeSpins.source == FreeSpinRules::Source::batch;
        const int length = static_cast<int>(reply_.spins.size());
        if (batch && firstFreeSpin_ && theme_.freeSpins.batchLengthCounts)
            gscene().hud().updateFreeSpin(length, length);
        const Coins won = batch ? reply_.totalWinBet : freeTotalWin + reply_.spins.front().win;
        if (forCoins()) gameData().recordMissedBonus(theme_.id, won);
    } else {
        gameData().updateGoldExpLevel(reply_.coin, earned.exp, earned.level);
    }
    if (!inFreeSpins_) {
        noteTriggers();
    } else if (theme_.bonus.flagOnEveryReply) {
        bonusWon_ = triggers(reply_, theme_.bonus.trigger);
    }
}

void SlotMachineLayer::noteTriggers() {
    const Trigger& bonus = theme_.bonus.trigger;
    const Trigger& free = theme_.freeSpins.trigger;
    bonusWon_ = triggers(reply_, bonus);
    freeSpinsWon_ = triggers(reply_, free) ? freeSpinsFor(reply_) : 0;
    if (theme_.freeSpins.scatterNumAlsoWins && reply_.scatterNum > 0)
        setLastCount(freeSpinsWon_ = reply_.scatterNum);

    const bool dropped = (bonusWon_ && bonus.bigWin == TriggerBigWin::dropped) ||
                         (freeSpinsTriggered() && free.bigWin == TriggerBigWin::dropped);
    bigWinDue_ = dropped ? BigWinClass::none : reply_.bigWin;
    bigWinDropped_ = dropped && reply_.bigWin != BigWinClass::none;
}

int SlotMachineLayer::freeSpinsFor(const SpinReply& reply) {
    const FreeSpinRules& rules = theme_.freeSpins;
    if (!rules.countByCells.empty()) {
        const CellId symbol = rules.trigger.celebration.symbol;
        const int cells = static_cast<int>(reply.spins.front().board.cellsOf(symbol).size());
        const int place = cells - rules.fewestCells;
        if (place >= 0 && place < std::ssize(rules.countByCells)) setLastCount(rules.countByCells[place]);
        return lastWayCount_;
    }
    const std::vector<int>& byWay = rules.countByWay;
    if (byWay.empty()) return rules.count.value_or(reply.scatterNum);
    const int way = reply.bonusGameWay.value_or(0);
    if (way >= 1 && way <= std::ssize(byWay)) setLastCount(byWay[way - 1]);
    return lastWayCount_;
}

int SlotMachineLayer::keptCount() const {
    const FreeSpinRules& rules = theme_.freeSpins;
    const int first = rules.count.value_or(0);
    return rules.countLastsTheRun ? gameData().keptFreeSpinCount(theme_.id).value_or(first) : first;
}

void SlotMachineLayer::setLastCount(int count) {
    lastWayCount_ = count;
    if (theme_.freeSpins.countLastsTheRun) gameData().keepFreeSpinCount(theme_.id, count);
}

Task SlotMachineLayer::bringToRest(bool anticipates) {
    Hud& hud = gscene().hud();
    const bool feature = spinKind_ == SpinKind::paid && !replaying_ && anticipates;
    anticipation_.expect(outcome_.board,
                         !hud.autoSpinning() || (feature && theme_.anticipation.hintsInAutoSpin));
    reels_.receiveResultData(outcome_.board);
    if (!anticipates) reels_.stopHighSpeed();
    Job stop = arrangeStop();

    reels_.makeSpinLoop(true);
    co_await holdReels();
    reels_.makeSpinLoop(false);
    co_await reels_.spinEnd.next();
    stop.cancel();  // the player may have been quicker

    if (!hud.autoSpinning()) hud.showStopButton(false);
    co_await onReelsAtRest();
}

Job SlotMachineLayer::arrangeStop() {
    Hud& hud = gscene().hud();
    const Pauses& pauses = theme_.pauses;
    const bool firstFree = spinKind_ == SpinKind::free && std::exchange(firstFreeSpin_, false);
    const Stop rule = firstFree                     ? pauses.firstFreeStop.value_or(pauses.freeStop)
                      : spinKind_ == SpinKind::free ? pauses.freeStop
                                                    : pauses.paidStop;
    if (rule == Stop::never) return {};
    const Seconds missing = std::max<Seconds>(0s, spinStartedAt_ + delaytostop() - scheduler().now());
    const Seconds delay = rule == Stop::afterBoard                ? theme_.pauses.beforeStop
                          : rule == Stop::leastSpinTimeAfterBoard ? delaytostop()
                                                                  : missing;

    Job stop;
    // A paid board turned again stops as soon as the reels may stop; stored re-spins stop as free spins do.
    if (replaying_ && spinKind_ == SpinKind::paid) {
        stop = after(missing, [this] { reels_.stopNormalSpin(); });
    } else if (spinKind_ == SpinKind::free || hud.autoSpinning()) {
        stop = after(delay, [this] { reels_.stopNormalSpin(); });
    } else if (forCoins() && outcome_.dhWildPos.empty()) {
        const std::optional<int> delays = pauses.stopButtonInColumnDelays;
        const Seconds wait = delays ? *delays * reels_.moveParameters().col_delay : delay;
        stop = after(wait, [&hud] { hud.enableStopButton(); });
    }
    return stop;
}

Seconds SlotMachineLayer::delaytostop() const {
    const MoveParameters& motion = reels_.moveParameters();
    const Seconds oneCell = 100 / motion.movespeed * 0.12s;
    return (grid().colnum - 1) * motion.col_delay + grid().rownum * oneCell + 0.3s;
}

Task SlotMachineLayer::onReelsAtRest() {
    co_await wait(theme_.pauses.afterReels);
}

Task SlotMachineLayer::showResult(Earned result) {
    // The reply's class, not the show: a big win that a feature drops still quiets the banner, unless the
    // spin that wins free spins shows itself as one of them.
    const bool asFreeSpin = freeSpinsTriggered() && theme_.freeSpins.triggerShownAsFreeSpin;
    const bool big =
        reply_.bigWin != BigWinClass::none && (spinKind_ == SpinKind::paid || reSpinsWin_) && !asFreeSpin;
    lines_.addWinLines(outcome_, big, bonusWon_ && theme_.bonus.silencesLines);
    co_await onLinesDrawn();
    if (!defers(result)) gscene().counters().showResultEarned(result);
}

std::unique_ptr<BigWinLayer> SlotMachineLayer::makeBigWin(const BigWin& win) {
    return std::make_unique<BigWinLayer>(gscene(), theme_.bigWin, win);
}

Task SlotMachineLayer::showBigWin(BigWin::Origin origin, BigWinClass size, Earned result, Seconds delay) {
    BigWin win{origin, size, *result.bigWinScore, delay};
    if (theme_.bigWin.defersResult) win.deferred = result;
    lines_.removeBanner();
    if (theme_.bigWin.hidesLines) lines_.hideAllLines();
    gscene().counters().piles().hide();

    const BigWinStyle::Stand& stand = theme_.bigWin.stand;
    Node& parent = stand.onScene ? gscene().overlay() : *this;
    BigWinLayer& show = untilNextSpin(parent.addChild(makeBigWin(win), stand.depth));
    show.start();
    co_await show.landed.next();
    if (theme_.bigWin.hidesLines) lines_.showAllLines();

    musicPlay().stopBgwEft();
    if (origin == BigWin::Origin::reSpins) gscene().counters().countCoinsTo(balanceAfterRound());
    gscene().counters().winbar().onBigWinEnd();
    const Task share = gscene().onShareBigwin(win.score);
    // Beside the free spins' end, the window runs on by itself.
    if (origin != BigWin::Origin::freeSpins || !theme_.bigWin.sharesBesideFreeSpinEnd) co_await share;
}

Task SlotMachineLayer::levelUpIfDue() {
    if (const auto due = std::exchange(levelUpDue_, {})) return gscene().runLevelUpChain(*due);
    return {};
}

void SlotMachineLayer::showInterimWin(Coins win) {
    interimShown_ = true;
    gscene().counters().showResultEarned({.win = win,
                                          .total = reply_.coin - (outcome_.win - win),
                                          .piles = false,
                                          .winsFreeSpins = freeSpinsTriggered(),
                                          .besideBigWin = reply_.bigWin != BigWinClass::none});
}

Armature& SlotMachineLayer::playEffeft(const Animation& animation, Vec2 point, int depth) {
    return untilNextSpin(play(animation, *this, point, depth));
}

std::vector<Vec2> SlotMachineLayer::paidWildPlaces(Vec2 offset) const {
    std::vector<Vec2> places;
    if (spinKind_ != SpinKind::paid) return places;
    for (const Cell cell : outcome_.dhWildPos) places.push_back(grid().center(cell) + offset);
    return places;
}

}  // namespace glim
