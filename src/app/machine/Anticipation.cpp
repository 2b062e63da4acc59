#include "app/machine/Anticipation.h"

#include <algorithm>

#include "app/publicdata/MusicPlay.h"

namespace glim {

Anticipation::Anticipation(Node& machine, SlotReelWidget& reels, const AnticipationStyle& style)
    : Component(machine), machine_(machine), grid_(reels.grid()), style_(style) {
    reels.columnStopped.listen(*this, [this](int col) { columnStopped(col); });
    reels.bonusThree.listen(*this, [this](int col) { onBonusThree(col); });
    reels.removeBonusThree.listen(*this, [this] { removeBonusThree(); });
}

void Anticipation::expect(const Board& board, bool mayHint) {
    board_ = board;
    mayHint_ = mayHint;
}

// It is the second of the watched columns, and both hold the symbol.
bool Anticipation::completesPair(int col, CheckType type, SymbolKind kind) const {
    int watched = 0;
    for (int earlier = 1; earlier <= col; ++earlier) {
        if (!watches(type, earlier)) continue;
        if (!board_.columnHolds(earlier, kind)) return false;
        ++watched;
    }
    return watched == 2 && watches(type, col);
}

// The column after the first to hold the bonus symbol holds one too.
bool Anticipation::completesFirstPair(int col) const {
    if (col > style_.firstPairUpTo.value_or(0)) return false;
    int first = 1;
    while (first < col && !board_.columnHolds(first, SymbolKind::bonus)) ++first;
    return first == col - 1 && board_.columnHolds(col, SymbolKind::bonus);
}

void Anticipation::columnStopped(int col) {
    const bool pair = style_.firstPairUpTo ? completesFirstPair(col)
                                           : completesPair(col, style_.bonus, SymbolKind::bonus) ||
                                                 completesPair(col, style_.scatter, SymbolKind::scatter);
    if (!pair) {
        machine_.after(0.2s, [] { musicPlay().playColStopEft(); });
    } else if (mayHint_) {
        musicPlay().playBonusThree_1stEft();
    }
}

void Anticipation::onBonusThree(int col) {
    if (const auto& skip = style_.glowSkip;
        skip && col == skip->from && !board_.columnHolds(skip->unlessScatterIn, SymbolKind::scatter))
        col = skip->to;
    if (!glow_) {
        glow_ = play(style_.glow, machine_, {});
        if (style_.firstGlowSound) musicPlay().playThemeSound("jias2", *style_.firstGlowSound);
        glow_->setScale({1, style_.glowStretch});
        musicPlay().playBonusThreeEft();
        glow_->setPosition(glowPlace(col));
        if (style_.soundAgainWhereMade && style_.soundAgainAt == col) musicPlay().playBonusThreeEft();
        return;
    } else if (const std::optional<int> ahead = columnAhead(col, style_.bonus, SymbolKind::bonus,
                                                            style_.scatter, style_.scatterGlowAhead)) {
        glow_->setPosition(columnCenter(*ahead) + *style_.scatterGlowAhead);
        return;
    } else if (const std::optional<int> ahead = columnAhead(col, style_.scatter, SymbolKind::scatter,
                                                            style_.bonus, style_.bonusGlowAhead)) {
        glow_->setPosition(columnCenter(*ahead) + *style_.bonusGlowAhead);
        return;
    } else if (style_.soundAgainAt == col) {
        musicPlay().playBonusThreeEft();
    }
    if (style_.laterGlowOn.empty()) {
        glow_->setPosition(style_.laterGlowOffset ? columnCenter(col) + *style_.laterGlowOffset
                                                  : glowPlace(col));
    } else if (const auto on = std::ranges::find(style_.laterGlowOn, col, &AnticipationStyle::GlowOn::col);
               on != style_.laterGlowOn.end()) {
        glow_->setPosition(columnCenter(col) + on->offset);
    }
}

Vec2 Anticipation::columnCenter(int col) const {
    return grid_.columnCenter(col) + grid_.nudge(col);
}

Vec2 Anticipation::glowPlace(int col) const {
    const std::vector<Vec2>& byColumn = style_.glowByColumn;
    return columnCenter(col) + (col <= std::ssize(byColumn) ? byColumn[col - 1] : style_.glow.offset);
}

// A run on a column that one feature watches alone, while that feature's first column lacks its symbol, is
// the other feature's, and lights the other's next column.
std::optional<int> Anticipation::columnAhead(int col, CheckType own, SymbolKind kind, CheckType other,
                                             const std::optional<Vec2>& ahead) const {
    if (!ahead || !watches(own, col) || watches(other, col)) return {};
    int first = 1;
    while (first < col && !watches(own, first)) ++first;
    if (first == col || board_.columnHolds(first, kind)) return {};
    for (int next = col + 1; next <= grid_.colnum; ++next)
        if (watches(other, next)) return next;
    return {};
}

void Anticipation::removeBonusThree() {
    if (!glow_) return;
    glow_->removeFromParent();
    if (style_.cutsSound) musicPlay().stopBonusThreeEft();
}

}  // namespace glim
