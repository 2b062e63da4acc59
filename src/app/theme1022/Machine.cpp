#include "app/theme1022/Machine.h"

#include <fmt/format.h>

#include "app/publicdata/MusicPlay.h"
#include "app/theme1022/ArrowLayer.h"
#include "app/theme1022/Descriptor.h"
#include "app/theme1022/ElementLayer.h"
#include "platform/gfx/Images.h"

namespace glim::theme1022 {
namespace {

constexpr std::string_view coverPlate = "1022_cover_plate.png";
constexpr Seconds beforeReSpin = 1.5s;
constexpr Seconds beforeFreeSpinStart = 1.5s;
constexpr int coverDepth = SlotZorder::resultLineDepth - 1;
constexpr int lockDepth = SlotZorder::resultLineDepth + 3;
constexpr std::size_t bonusSymbolsThatHold = 3;

}  // namespace

Machine::Machine() : SlotMachineLayer(describe()), meter_(addChild<PowerMeter>(0)) {
    meter_.setPosition({screenCenter().x - 460, screenCenter().y / 2});
    images().get(coverPlate);  // read now, not as the first bonus symbols land
}

void Machine::onSpinStart(SpinKind) {
    if (!std::exchange(continueSpin_, false)) meter_.clear();
}

void Machine::readReply(SpinReply& reply) {
    const int power = reply.param["engNum"].integer();
    conSpin_ = reply.param["conSpin"].integer() == 1;
    power_ = power;
    reply.spins.front().dhWildPos.clear();
    if (reply.act != paidSpinAct) return;

    // Only the meter awards free spins, and only the end of a chain opens the arrow game.
    if (power_ <= 0) reply.scatterNum = 0;
    if (conSpin_) reply.bonusGameWay.reset();
    if (reply.bonusGameWay && reply.scatterNum > 0) reply.bigWin = BigWinClass::none;
}

// Free spins have no symbol to hold one's breath for.
Task Machine::holdReels() {
    if (!bonuGameTriggered()) reels().stopHighSpeed();
    return {};
}

// A re-spin is asked for like the spin that began its chain; the server knows that it costs nothing.
Task Machine::spinAgain() {
    const bool free = spinKind() == SpinKind::free;
    endedChain_ = false;
    while (conSpin_) {
        meter_.showPower(power_);
        // An award breaks the chain off, and its covers stay for the first free spin.
        if (!free && freeSpinsTriggered()) co_return;
        if (free && reply().scatterNum == 0) lines().addWinLines(outcome(), false);
        // A level-up comes before the covers of a free spin, and after those of a paid one.
        if (free) co_await levelUpIfDue();
        lockCells();
        co_await levelUpIfDue();
        co_await wait(beforeReSpin);
        continueSpin_ = true;
        co_await askAndTurn(spinKind(), reply().act);
        endedChain_ = true;
    }
    addImage_.dismissAll();
}

void Machine::lockCells() {
    musicPlay().playThemeSound("suowei");
    const Animation lock{"1022_lock_effect", "1022_lock_hit"};
    for (const Cell cell : outcome().board.cells()) {
        if (!outcome().onWinLine(cell)) continue;
        cover(cell);
        addImage_.add(play(lock, *this, grid().center(cell), lockDepth));
    }

    const std::vector<Cell> bonusCells = outcome().board.cellsOf(BonusId);
    if (bonusCells.size() < bonusSymbolsThatHold) return;
    for (const Cell cell : bonusCells) cover(cell);
}

// The plate keeps the turning reel from showing round the symbol.
void Machine::cover(Cell cell) {
    const CellId id = outcome().board[cell].id;
    const Vec2 center = grid().center(cell);
    const Vec2 lift{0, id == WildId || id == BonusId ? 10 : 0};
    addImage_.add(addChild<Sprite>(coverDepth - 1, coverPlate, center));
    addImage_.add(addChild<Sprite>(coverDepth, fmt::format("{}.png", id), center + lift)).setName("cover");
}

Task Machine::celebrateFreeSpins() {
    if (reply().bigWin == BigWinClass::none) gscene().hud().countAutoSpin();
    co_await wait(beforeFreeSpinStart);
}

void Machine::fillFreeSpinStart(Layout& popup, int count) {
    const bool pictured = count == 3 || count == 10 || count == 30;
    Sprite& award = popup.sprite("freeSpinNum");
    if (pictured) award.setImage(fmt::format("1022_number_2_{}.png", count));
    award.setVisible(pictured);
}

// Only the last one shows its lines, and only a chain adds to the total. The last one shows no win of its
// own: the win box keeps the round's until its big win's score lands there, or the end pop-up's collection.
Task Machine::showFreeSpin(int stillToCome) {
    const Coins win = outcome().win;
    if (endedChain_) freeTotalWin += win;

    if (stillToCome > 0) {
        gscene().counters().showResultEarned({.win = win, .freeSpinLeft = 2});
    } else {
        lines().addWinLines(outcome(), false);
    }
    return {};
}

Coins Machine::readBonus(const Json& result) {
    bonusData_ = ArrowBonus::parse(result);
    return parseAmount(result["winTotleBet"]);
}

Task Machine::playBonusGame() {
    auto& quivers = onOverlay<ArrowLayer>(16);
    co_await quivers.play(bonusData_.arrows);
    auto& targets = onOverlay<ElementLayer>(20, bonusData_);
    quivers.removeFromParent();
    co_await targets.play();
    targets.removeFromParent();
}

void Machine::fillBonusEnd(Layout& popup) {
    const int bet = gscene().hud().bets.curBetNum();
    showAmount(popup.label("baseWin"), bonusPrize().totalWin / bet);
    showAmount(popup.label("bet"), bet);
}

// After a paid chain the meter stays lit until the next spin, and so it does after free spins that end
// quietly; the collection of their total empties it. A paid chain that a reset breaks off keeps its covers
// and its meter: the next spin is its next re-spin, which the server still holds, and the reply that ends
// the chain takes them away.
void Machine::onRoundEnd() {
    if (conSpin_ && spinKind() == SpinKind::paid) {
        continueSpin_ = true;
        return;
    }
    addImage_.dismissAll();
    if (spinKind() == SpinKind::free && !freeSpinsEndQuietly()) meter_.clear();
}

}  // namespace glim::theme1022
