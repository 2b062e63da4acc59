#include "app/theme1026/Machine.h"

#include "app/publicdata/MusicPlay.h"
#include "app/theme1026/Descriptor.h"

namespace glim::theme1026 {
namespace {

constexpr Seconds flightStep = 0.3s;
constexpr Seconds flight = 1s;
constexpr double flightHeight = 150;
constexpr Seconds afterFlights = 1s;
constexpr Seconds afterNewWilds = 2.5s;
constexpr Seconds afterNoNewWild = 1s;
const Animation flyingBonus{"162601_anim", "162601_anim_effect_loop"};
const Animation lockEffect{"192602_anim", "192602_anim_2_active"};
const Vec2 lift{0, 3};

// Left of the reels, above the payline pad; the girl's animation stands her further left.
const Vec2 barCentre{-291, 139};  // from the screen centre

}  // namespace

std::vector<Cell> positionsOf(const Json& list, const ReelGrid& grid) {
    if (!list.isArray()) return {};
    return parsePlaces(
        list, grid.colnum * grid.rownum,
        [](const Json& position) {
            return Cell{position["posCol"].integer(0), position["posRow"].integer(0)};
        },
        [&](Cell cell) {
            return cell.col >= 1 && cell.col <= grid.colnum && cell.row >= 1 && cell.row <= grid.rownum;
        });
}

BigWinClass freeRoundBigWin(Coins total, Coins totalBet, BigWinClass told) {
    const Coins times = totalBet > 0 ? total / totalBet : 0;
    if (times >= 10) return BigWinClass::mega;
    if (times >= 5) return BigWinClass::big;
    return told;
}

Machine::Machine() : SlotMachineLayer(describe()), energy_(addChild<EnergyBar>(0)) {
    addChild<Armature>(SlotZorder::baseElementDepth, "1026_peacetime_girl_anim", screenCenter())
        .loop("1026_peacetime_girl_anim");
    energy_.setPosition(screenCenter() + barCentre);
}

void Machine::readReply(SpinReply& reply) {
    engnum_ = reply.param["engNum"].integer(engnum_);
    poolnum_ = reply.param.has("poolBet") ? parseAmount(reply.param["poolBet"]) : poolnum_;
    if (reply.act == paidSpinAct) {
        freeSpinLeft_ = reply.scatterNum > 0 ? reply.scatterNum : -1;
        if (reply.scatterNum > 0) {
            scatte1pos_ = positionsOf(reply.param["scatterPos"], grid());
            scatter2pos_ = positionsOf(reply.param["lockPoses"], grid());
        }
        return;
    }
    fsChanged_ = reply.scatterNum > freeSpinLeft_;
    if (fsChanged_) scatter2pos_ = positionsOf(reply.param["lockPoses"], grid());
    freeSpinLeft_ = reply.scatterNum;
    toldBigWin_ = reply.bigWin;
    // The last free spin's big win is the machine's own, decided on the whole round.
    if (reply.scatterNum == 0 && forCoins()) {
        const Coins total = freeTotalWin + reply.spins.front().win;
        reply.bigWin = freeRoundBigWin(total, gscene().hud().bets.totalBet(), reply.bigWin);
    }
}

// A paid spin's bonus symbols fly to the bar before its result; then the bar shows the server's value.
Task Machine::onReelsAtRest() {
    const int flying = checkUpdateEnergy();
    co_await wait(flying == 0 ? theme().pauses.afterReels : flying * flightStep + afterFlights);
    energy_.updateEngPercentage(engnum_);
}

int Machine::checkUpdateEnergy() {
    if (spinKind() == SpinKind::free || freeSpinsTriggered()) return 0;
    int k = 0;
    for (const Cell cell : outcome().board.cells()) {
        if (outcome().board[cell].id != BonusId) continue;
        Armature& symbol = playEffeft(flyingBonus, grid().center(cell));
        symbol.setName("flyingBonus");
        // Each landing raises the bar one step, never past the server's value.
        symbol.tween()
            .wait(k++ * flightStep)
            .jumpTo(energy_.target(), flightHeight, 1, flight)
            .call([this] { energy_.updateEngPercentage(std::min(energy_.shown() + 1, engnum_)); })
            .hide();
    }
    return k;
}

// The scatters that the reply names dance, in its order, where the board shows them; the wilds that the
// starting spin's second scatters leave are laid meanwhile.
Task Machine::celebrateFreeSpins() {
    lockBoard_.clear();
    lockImages_.dismissAll();
    lockScatter2Cells();
    std::vector<Cell> dancing = scatte1pos_;
    std::erase_if(dancing, [this](Cell cell) { return outcome().board[cell].id != ScatterId; });
    co_await celebrate(theme().freeSpins.trigger.celebration, std::move(dancing));
}

int Machine::lockScatter2Cells() {
    int placed = 0;
    for (const Cell cell : scatter2pos_) {
        if (std::ranges::count(lockBoard_, cell) > 0) continue;
        const Vec2 point = grid().center(cell) + lift;
        lockImages_.add(addChild<Sprite>(SlotZorder::effectDepth, "112601.png", point)).setName("stickyWild");
        lockBoard_.push_back(cell);
        playEffeft(lockEffect, point);
        ++placed;
    }
    return placed;
}

// The scene counts by the spins still to come, and the last one as the round's last: the one before it counts
// slowly. The last one's banner is quiet when the server has named a big win, whatever the machine makes
// of it.
Task Machine::showFreeSpin(int stillToCome) {
    const Coins win = outcome().win;
    freeTotalWin += win;
    lines().addWinLines(outcome(), stillToCome == 0 && toldBigWin_ != BigWinClass::none);
    if (fsChanged_) newLocks_ = lockScatter2Cells();
    Earned result{.win = win, .freeSpinLeft = std::max(stillToCome, 1)};
    if (stillToCome == 0 && reply().bigWin != BigWinClass::none) result.bigWinScore = freeTotalWin;
    gscene().counters().showResultEarned(result);
    return {};
}

// A raised count waits for its new wilds to land.
Seconds Machine::pauseAfterFreeSpin() const {
    if (!fsChanged_) return SlotMachineLayer::pauseAfterFreeSpin();
    return newLocks_ > 0 ? afterNewWilds : afterNoNewWild;
}

Coins Machine::readBonus(const Json& result) {
    cards_ = AppleCards::parse(result);
    setBonusBase(poolnum_);
    return parseAmount(result["winTotleBet"]);
}

Task Machine::playBonusGame() {
    auto& game = onOverlay<AppleGame>(99);
    co_await game.play(cards_);
    multiplier_ = game.multiplier();
    game.removeFromParent();
}

void Machine::fillBonusEnd(Layout& popup) {
    showAmount(popup.label("timer_label"), multiplier_);
}

void Machine::onRoundEnd() {
    lockImages_.dismissAll();
    freeSpinLeft_ = -1;
    fsChanged_ = false;
}

}  // namespace glim::theme1026
