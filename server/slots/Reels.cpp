/*
 * Builds a strip of faces for each column and stops the strips at random to fill a board. While
 * building, it notes which columns carry each feature symbol, and those lists decide both when a
 * feature is complete and which columns are changed to force it. Forcing turns a column again
 * until it shows the symbol, or sets a scatter beside a bonus symbol already there.
 */
#include "server/slots/Reels.h"

#include <algorithm>

namespace practice {
namespace {

/// Cells that stay together on a strip, from the top: one symbol, a stack of it, or a tall one.
using Piece = std::vector<Face>;

Piece makePiece(const Json& file, const std::string& id, int index) {
    const Json tall = file["tall"][id];
    const Json heights = tall.isNull() ? file["stacks"][id] : tall;
    // Copies of a symbol take the listed heights in turn: with [2, 3], copies 0, 1 and 2 are 2, 3
    // and 2 high.
    const auto height = static_cast<short>(heights.isNull() ? 1 : heights[index % heights.size()].integer());
    Piece piece;
    // Parts go in from the highest number down, because strips run from the top and parts count
    // from the bottom. The cells of a stack carry no part, so each counts as a single symbol.
    for (short part = height; part > 0; --part)
        piece.push_back(tall.isNull() ? Face{std::stoi(id)} : Face{std::stoi(id), part, height});
    return piece;
}

/// Feature symbols are spread evenly, so that a window never shows two of them.
std::vector<Face> makeStrip(const Rules& rules, const Json& counts, int column) {
    std::vector<Piece> pieces, features;
    for (const auto& [id, perColumn] : counts.members()) {
        const Symbol symbol = std::stoi(id);
        auto& list = symbol == rules.bonus || symbol == rules.scatter ? features : pieces;
        for (int i = 0, count = perColumn[column - 1].integer(); i < count; ++i)
            list.push_back(makePiece(rules.file, id, i));
    }
    // The column number is the seed, so the same rules give the same strip at every start.
    Random random(column);
    random.shuffle(pieces);
    const std::size_t gap = pieces.size() / std::max<std::size_t>(features.size(), 1);
    // Goes from the last to the first, so that an insertion does not shift the places still to
    // come: 20 pieces and 4 features give a gap of 5 and insertions at 15, 10, 5 and 0.
    for (std::size_t i = features.size(); i-- > 0;) pieces.insert(pieces.begin() + i * gap, features[i]);

    std::vector<Face> strip;
    for (const Piece& piece : pieces) strip.insert(strip.end(), piece.begin(), piece.end());
    return strip;
}

}  // namespace

Reels::Reels(const Rules& rules, const Json& changes) : rules_(rules) {
    Json counts = rules.file["strips"];
    // A change replaces the symbol's counts on all columns; symbols it does not name keep theirs.
    for (const auto& [id, perColumn] : changes.members()) counts.set(id, perColumn);
    for (int column = 1; column <= rules.columns; ++column) {
        const auto& strip = strips_.emplace_back(makeStrip(rules, counts, column));
        if (std::ranges::count(strip, rules.bonus, &Face::symbol)) bonusColumns_.push_back(column);
        if (std::ranges::count(strip, rules.scatter, &Face::symbol)) scatterColumns_.push_back(column);
        if (std::ranges::count(strip, freeSymbol_, &Face::symbol)) freeColumns_.push_back(column);
    }
}

Board Reels::spin(Random& random) const {
    Board board{rules_.columns, rules_.rows};
    for (int column = 1; column <= board.columns; ++column) stop(board, column, random);
    return board;
}

bool Reels::completes(const Board& board, Symbol symbol) const {
    const std::vector<int>& columns = columnsOf(symbol);
    for (const int column : columns)
        if (!board.shows(symbol, column)) return false;
    // A symbol that no strip carries would pass the loop unchecked, so it must not count as
    // complete.
    return !columns.empty();
}

// Where a round needs both features, the bonus must be completed first: completing it turns
// columns again and would wipe out a scatter already set, while the scatter leaves the bonus
// symbol in place.
void Reels::complete(Board& board, Symbol symbol, Random& random) const {
    for (const int column : columnsOf(symbol)) {
        // No strip shows both kinds at once, so a scatter takes the place of a bonus symbol's neighbour.
        const bool shared = symbol == rules_.scatter && board.shows(rules_.bonus, column);
        const Json tall = rules_.file["tall"][std::to_string(symbol)];
        if (shared && !tall.isNull()) {
            placeBeside(board, column, symbol, static_cast<short>(tall[0].integer()), random);
            continue;
        }
        // The turning ends because only columns whose strip carries the symbol are visited.
        while (!board.shows(symbol, column)) {
            if (!shared) {
                stop(board, column, random);
                continue;
            }
            // Tries random cells until one is neither the bonus symbol nor part of a tall one, so
            // neither is damaged.
            Face& face = board[{column, random.between(1, board.rows)}];
            if (face.symbol != rules_.bonus && !face.part) face = {symbol};
        }
    }
}

// A tall scatter needs a run of plain cells beside the bonus symbol; where the column has none, it is turned
// again until it shows the bonus symbol with room to spare.
void Reels::placeBeside(Board& board, int column, Symbol symbol, short height, Random& random) const {
    // The height must not exceed the board's rows, since the loop ends only once a place is found.
    for (;;) {
        std::vector<int> tops;
        // A height of 3 on 4 rows leaves rows 1 and 2 as possible tops.
        for (int top = 1; top + height - 1 <= board.rows; ++top) {
            bool plain = true;
            for (int row = top; row < top + height; ++row) {
                const Face& face = board[{column, row}];
                plain = plain && face.symbol != rules_.bonus && !face.part;
            }
            if (plain) tops.push_back(top);
        }
        if (!tops.empty()) {
            const int top = random.pick(tops);
            for (short part = height; part > 0; --part)
                board[{column, top + height - part}] = {symbol, part, height};
            return;
        }
        do {
            stop(board, column, random);
        } while (!board.shows(rules_.bonus, column));
    }
}

void Reels::stop(Board& board, int column, Random& random) const {
    const std::vector<Face>& strip = strips_[column - 1];
    const Face* const faces = strip.data();
    const int length = static_cast<int>(strip.size());
    const int top = random.between(0, length - 1);
    // The strip is a ring: from place 29 of 30, three rows show 29, 0 and 1. A tall symbol may so
    // be cut by either edge.
    for (int row = 0; row < board.rows; ++row) board.faces[column - 1][row] = faces[(top + row) % length];
}

const std::vector<int>& Reels::columnsOf(Symbol feature) const {
    if (feature == rules_.bonus) return bonusColumns_;
    // A free symbol has columns of its own only in a theme without a scatter; whatever else is
    // asked for gets the scatter's.
    return feature == freeSymbol_ && !rules_.scatter ? freeColumns_ : scatterColumns_;
}

}  // namespace practice
