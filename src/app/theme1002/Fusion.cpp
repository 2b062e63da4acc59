/*
 * Decides from the top left symbol how many leading columns make one card: each needs that symbol
 * on top and nothing but it or the plain wild beneath.
 */
#include "app/theme1002/Fusion.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/theme1002/Descriptor.h"

namespace glim::theme1002 {
namespace {

// The plain wild may stand in, but not on top.
bool uniform(const Board::Column& column, CellId symbol) {
    return column.front().id == symbol && std::ranges::all_of(column, [symbol](CellString cell) {
               return cell.id == symbol || cell.id == WildId;
           });
}

}  // namespace

std::string Fusion::movement() const {
    // Symbol 100208 over three columns gives "1002_Fusion_anim_active3_31": its place among the
    // high symbols, 3, followed by a fixed 1.
    return fmt::format("1002_Fusion_anim_active{}_{}1", columns, symbol - firstHighId + 1);
}

std::optional<Fusion> checkBigCard(const Board& board) {
    const CellId symbol = board[{1, 1}].id;
    if (symbol < firstHighId || symbol > lastHighId) return {};
    int columns = 0;
    while (columns < board.columns() && uniform(board.column(columns + 1), symbol)) ++columns;
    // A single column is no fusion, even when it is uniform.
    if (columns < 2) return {};
    return Fusion{symbol, columns};
}

}  // namespace glim::theme1002
