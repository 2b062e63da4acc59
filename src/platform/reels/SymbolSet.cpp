/*
 * Turns a column of cells into whole pictures and picks what passes by while a reel turns.
 * piecesOf() and filler() take picture names from piece(), which relies on the heights marked
 * earlier. inMotion() swaps a picture for its smeared copy, found by name.
 */
#include "platform/reels/SymbolSet.h"

#include <fmt/format.h>

#include "platform/core/Runtime.h"
#include "platform/gfx/Images.h"
#include "platform/gfx/Smear.h"

namespace glim {

Piece SymbolSet::piece(CellId id, int cells) const {
    if (!spansAny(id)) return {id, fmt::format("{}.png", id), cells};
    // A symbol marked 3 and asked for 5 cells takes its 3-cell picture, yet the piece still
    // reports 5.
    return {id, fmt::format("{}_{}.png", id, std::min(cells, long_.at(id).cells)), cells};
}

// A symbol that was never marked is as tall as its picture.
int SymbolSet::fullHeight(CellId id) const {
    if (long_.contains(id)) return long_.at(id).cells;
    return std::max(
        1, static_cast<int>(std::lround(images().get(piece(id, 1).image).size().height / cellHeight_)));
}

std::vector<Piece> SymbolSet::piecesOf(const Board& board, int col) const {
    const int rows = board.rows();
    if ((wildLong_.col == -1 || wildLong_.col == col) && board.columnIsAll(col, wildLong_.id)) {
        return {{wildLong_.id, wildLong_.image, rows}};
    }

    std::vector<Piece> pieces;
    for (int row = rows; row >= 1; --row) {
        const int lowestRow = row;
        const CellString lowest = board[{col, row}];
        int part = std::max(lowest.part, 1);
        // Parts count up from 1 at the foot. Moving row here lets the outer loop resume above the
        // whole run.
        for (; lowest.part > 0 && row > 1 && board[{col, row - 1}] == CellString{lowest.id, part + 1}; --row)
            ++part;

        const bool cutByTop = lowest.part > 0 && row == 1;
        // Only the window's bottom row can hide parts beneath it: of 4 rows, part 2 in row 4 with
        // just part 3 above gives below 1, shown 2, 3 cells and bottom -1.
        const int below = lowestRow == rows ? std::max(lowest.part - 1, 0) : 0;
        const int shown = lowestRow - row + 1;
        pieces.push_back(piece(lowest.id, std::max(below + shown, cutByTop ? fullHeight(lowest.id) : 1)));
        pieces.back().bottom = rows - lowestRow - below;
    }
    return pieces;
}

Piece SymbolSet::filler(const std::vector<CellId>& specials) const {
    const bool special = !specials.empty() && dice().oneIn(12);
    const CellId id = special ? dice().pick(specials) : dice().between(lowestPlain(), highestPlain_);
    if (spansAny(id)) return piece(id, dice().between(1, fullHeight(id)));
    const bool mayBeTall = special || long_.contains(id) || slotType_ == SlotType::withTallPlain;
    return piece(id, mayBeTall ? fullHeight(id) : 1);
}

void SymbolSet::smearPlain() {
    for (CellId id = lowestPlain(); id <= highestPlain_; ++id) {
        const Image plain = images().get(piece(id, 1).image);
        smeared_[plain.name] = smear(plain, static_cast<int>(cellHeight_ / 10));
    }
}

const Image& SymbolSet::inMotion(const Image& sharp) {
    if (smeared_.empty()) smearPlain();
    const auto found = smeared_.find(sharp.name);
    // An empty copy counts as none. The result may refer to the argument itself, which must then
    // outlive it.
    return found != smeared_.end() && found->second ? found->second : sharp;
}

}  // namespace glim
