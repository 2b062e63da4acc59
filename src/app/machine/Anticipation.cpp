/*
 * Picks the sound for each column that stops, and moves a single glow along the columns where a
 * feature may still be completed. Three signals of the reels drive it: a stop chooses between thud
 * and hint, a second one starts or moves the glow, and a third ends it. Pairs are judged by the
 * board given to expect(), so that call has to come before the columns stop.
 */
#include "app/machine/Anticipation.h"

#include <algorithm>

#include "app/publicdata/MusicPlay.h"

namespace glim {

// The grid and the style are held by reference and have to outlive this component.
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
    // Say columns 1, 3 and 5 are watched. Column 3 completes the pair if 1 and 3 both hold the
    // symbol. Column 4 also counts two but is not watched itself, and column 5 counts three, so
    // neither does.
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
    // With the symbol in columns 2 and 3, the search from column 3 ends at 2, which is 3 - 1, so
    // the pair is complete. From column 4 it still ends at 2, not 3, so a third symbol gives no
    // second hint.
    int first = 1;
    while (first < col && !board_.columnHolds(first, SymbolKind::bonus)) ++first;
    return first == col - 1 && board_.columnHolds(col, SymbolKind::bonus);
}

void Anticipation::columnStopped(int col) {
    const bool pair = style_.firstPairUpTo ? completesFirstPair(col)
                                           : completesPair(col, style_.bonus, SymbolKind::bonus) ||
                                                 completesPair(col, style_.scatter, SymbolKind::scatter);
    // A column that completes a pair never gets the thud, not even when hints are off and nothing
    // is played in its place.
    if (!pair) {
        machine_.after(0.2s, [] { musicPlay().playColStopEft(); });
    } else if (mayHint_) {
        musicPlay().playBonusThree_1stEft();
    }
}

// A run always belongs to the column that the reels name: they start one only on a column that a feature
// watches, once two of its earlier watched columns hold its symbol.
void Anticipation::onBonusThree(int col) {
    // No glow yet means that a run begins here. The return below keeps the rules for later columns
    // from also applying to this first one.
    if (!glow_) {
        glow_ = play(style_.glow, machine_, {});
        if (style_.firstGlowSound) musicPlay().playThemeSound("jias2", *style_.firstGlowSound);
        glow_->setScale(style_.glowScale);
        musicPlay().playBonusThreeEft();
        glow_->setPosition(glowPlace(col));
        if (style_.soundAgainWhereMade && style_.soundAgainAt == col) musicPlay().playBonusThreeEft();
        return;
    }
    if (style_.soundAgainAt == col) musicPlay().playBonusThreeEft();
    // An empty list moves the glow on every later column. Otherwise only the columns listed move
    // it, and on any other it stays where it was.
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
    // Columns count from 1. With three entries, column 3 takes the last of them and column 4 falls
    // back to the common offset.
    return columnCenter(col) + (col <= std::ssize(byColumn) ? byColumn[col - 1] : style_.glow.offset);
}

void Anticipation::removeBonusThree() {
    if (!glow_) return;
    // The handle is not reset here. onBonusThree counts on it reading empty once the node is gone,
    // so that the next run makes a new glow.
    glow_->removeFromParent();
    if (style_.cutsSound) musicPlay().stopBonusThreeEft();
}

}  // namespace glim
