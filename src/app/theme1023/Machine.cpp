#include "app/theme1023/Machine.h"

#include "app/publicdata/MusicPlay.h"
#include "app/theme1023/Descriptor.h"
#include "app/theme1023/MultiplierPick.h"

namespace glim::theme1023 {
namespace {

constexpr int replays = 3;
constexpr Seconds beforeReplay = 1.5s;
constexpr Seconds afterLastReplay = 1s;
constexpr CellId held[] = {WildId, Color_Max};
const Animation backdrop{"1023_bg", "1023_bg_eff_1"};

}  // namespace

// Only a paid spin brings extra boards; the first three are played.
void Machine::readReply(SpinReply& reply) {
    addBoards_.clear();
    if (spinKind() != SpinKind::paid) return;
    for (const Json& board : reply.param["addBoards"].items()) {
        if (std::ssize(addBoards_) == replays) break;
        addBoards_.push_back(Board::parse(board, grid().colnum, grid().rownum));
    }
}

// The reply's one result belongs to the last board; the boards before it pay nothing.
Task Machine::spinAgain() {
    if (addBoards_.empty()) co_return;
    const Outcome paid = outcome();
    musicPlay().playThemeSound("xiangling", 1.5s);
    addFreeSpinEft();
    for (std::size_t board = 0; board < addBoards_.size(); ++board) {
        lockWildBigCells();
        co_await wait(beforeReplay);
        Outcome next{.board = addBoards_[board]};
        if (board + 1 == addBoards_.size()) {
            next.lines = paid.lines;
            next.win = paid.win;
            next.result = paid.result;
        }
        co_await replay(std::move(next));
    }
    endLockCellEvent();
    co_await wait(afterLastReplay);
}

// While re-spins are due, each board's landing takes its covers at once.
Task Machine::onReelsAtRest() {
    if (addBoards_.empty()) co_await SlotMachineLayer::onReelsAtRest();
}

void Machine::lockWildBigCells() {
    lockBoard_.dismissAll();
    for (const Cell cell : outcome().board.cells()) {
        const CellId id = outcome().board[cell].id;
        if (std::ranges::find(held, id) == std::end(held)) continue;
        lockBoard_.add(
            addChild<Sprite>(SlotZorder::effectDepth, std::to_string(id) + ".png", grid().center(cell)));
    }
}

void Machine::endLockCellEvent() {
    addBoards_.clear();
    lockBoard_.dismissAll();
    removeFreeSpinEft();
}

void Machine::addFreeSpinEft() {
    if (!fseft_) fseft_ = play(backdrop, *this, screenCenter(), -1);
}

void Machine::removeFreeSpinEft() {
    if (fseft_) fseft_->removeFromParent();
    fseft_ = {};
}

// A reset in the middle of the re-spins ends them: the next spin is asked for and paid for again.
void Machine::onRoundEnd() {
    endLockCellEvent();
}

Coins Machine::readBonus(const Json& result) {
    bonus_ = TokenBonus::parse(result);
    return parseAmount(result["winTotleBet"]);
}

Task Machine::playBonusGame() {
    const Coins bet = gscene().hud().bets.curBetNum();
    auto& tokens = onOverlay<TokenGame>(99, bonus_, bet);
    co_await tokens.play();
    const Coins score = tokens.score() * bet;
    tokens.removeFromParent();
    if (bonus_.freeSpins > 0) {
        winFreeSpins(bonus_.freeSpins, bonusPrize().coin);
        co_return;
    }
    setBonusBase(score);
    auto& cards = onOverlay<MultiplierPick>(99, score);
    co_await cards.play(bonus_.multiplier, bonus_.otherMultipliers, bonusPrize().totalWin);
    cards.removeFromParent();
}

}  // namespace glim::theme1023
