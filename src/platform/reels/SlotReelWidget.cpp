#include "platform/reels/SlotReelWidget.h"

#include <ranges>

#include "platform/core/Runtime.h"

namespace glim {
namespace {

constexpr Seconds afterHold = 0.5s;  // lets the player see the last thing that was laid
constexpr double pulseScale = 1.18;

}  // namespace

bool watches(CheckType type, int col) {
    switch (type) {
        case CheckType::none: return false;
        case CheckType::columns2To4: return col >= 2 && col <= 4;
        case CheckType::allColumns: return true;
        case CheckType::columns246: return col % 2 == 0;
        case CheckType::columns135: return col % 2 == 1;
    }
    return false;
}

SlotReelWidget::SlotReelWidget(const ReelGrid& grid, CellId Color_Max)
    : RectClip(grid.window()), grid_(grid), symbols_(Color_Max, grid.cell.height) {
    for (int col = 1; col <= grid.colnum; ++col) {
        reels_.push_back(&addChild<Reel>(0, symbols_, motion_, grid.rownum, grid.cell.height));
        reels_.back()->setPosition(place(col));
    }
}

// A column that was moved, or was on its way, is back in the window.
void SlotReelWidget::showInitBoard(const Board& board) {
    stopAll();
    standing_ = board;
    for (int col = 1; col <= grid_.colnum; ++col) {
        reel(col)->show(symbols_.piecesOf(board, col));
        reel(col)->setPosition(place(col));
    }
}

void SlotReelWidget::makeSpin() {
    if (spinning()) resetSlot();
    result_.reset();
    stopAt_.reset();
    anticipates_ = true;
    held_ = false;
    landed_ = 0;
    for (int col = 1; col <= grid_.colnum; ++col) reel(col)->start(motion_.col_delay * (col - 1));
    spin_ = spin();
}

void SlotReelWidget::receiveResultData(const Board& board) {
    result_ = board;
    if (!stopAt_) stopAt_ = scheduler().now() + unaidedStop;
}

Task SlotReelWidget::spin() {
    co_await waitUntil(
        [this] { return result_ && scheduler().reached(*stopAt_) && reels_.back()->atFullSpeed(); });
    const Seconds gap = motion_.col_delay * (*stopAt_ == 0s ? 1.25 : 2.5);

    for (int col = 1; col <= grid_.colnum; ++col) {
        while (held_) {
            co_await waitUntil([this] { return !held_; });
            co_await wait(afterHold);
        }
        if (!needsSuspense(col)) {
            land(col, false);
            co_await wait(gap);
            continue;
        }
        co_await waitUntil([this, col] { return landed_ == col - 1; });
        reel(col)->speedUp();
        bonusThree.raise(col);
        co_await wait(spinType_ == SpinType::normal ? 1.2s : 0.8s);
        co_await land(col, true);
        const auto later = std::views::iota(col + 1, grid_.colnum + 1);
        if (std::ranges::none_of(later, [this](int next) { return needsSuspense(next); }))
            removeBonusThree.raise();
    }

    co_await waitUntil([this] { return std::ranges::none_of(reels_, &Reel::moving); });
    standing_ = *result_;
    spin_ = {};
    spinEnd.raise();
}

// Columns report in order even when a tall symbol gives one of them further to go.
Task SlotReelWidget::land(int col, bool withSuspense) {
    const std::vector<Piece> pieces = symbols_.piecesOf(*result_, col);
    co_await reel(col)->land(pieces, withSuspense);
    co_await waitUntil([this, col] { return landed_ == col - 1; });
    landed_ = col;
    columnStopped.raise(col);
}

bool SlotReelWidget::needsSuspense(int col) const {
    const auto nearlyThere = [&](CheckType type, SymbolKind kind) {
        int seen = 0;
        for (int before = 1; before < col; ++before)
            seen += watches(type, before) && result_->columnHolds(before, kind);
        return watches(type, col) && seen >= 2;
    };
    return anticipates_ &&
           (nearlyThere(bonusCheck_, SymbolKind::bonus) || nearlyThere(scatterCheck_, SymbolKind::scatter));
}

Reel* SlotReelWidget::reel(int col) const {
    return col >= 1 && col <= grid_.colnum ? reels_[col - 1] : nullptr;
}

Sprite* SlotReelWidget::symbolAt(Cell cell) const {
    return reel(cell.col) ? reel(cell.col)->symbolAt(cell.row) : nullptr;
}

void SlotReelWidget::setAElementVisible(Cell cell, bool visible) {
    if (Sprite* symbol = symbolAt(cell)) symbol->setVisible(visible);
}

void SlotReelWidget::setAElementSpriteFrame(Cell cell, std::string_view frame) {
    if (Sprite* symbol = symbolAt(cell)) symbol->setImage(frame);
}

void SlotReelWidget::scaleAElement(Cell cell, Seconds grow, Seconds shrink, Seconds settle) {
    Sprite* symbol = symbolAt(cell);
    if (!symbol) return;
    symbol->stopAll();
    symbol->tween()
        .scaleTo(pulseScale, grow, Ease::sineInOut)
        .scaleTo(0.92, shrink, Ease::sineInOut)
        .scaleTo(1, settle, Ease::sineInOut);
}

void SlotReelWidget::setAllElementScaleNormal() {
    for (Reel* column : reels_) column->resetScales();
}

void SlotReelWidget::setColVisible(int col, bool visible) {
    if (reel(col)) reel(col)->setVisible(visible);
}

void SlotReelWidget::moveColsUp(double cells) {
    for (int col = 1; col <= grid_.colnum; ++col) {
        reel(col)
            ->tween()
            .wait(0.1s * (col - 1))
            .moveBy({0, cells * grid_.cell.height}, 0.1s * std::abs(cells));
    }
}

}  // namespace glim
