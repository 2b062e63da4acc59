/*
 * Lists and fills the cells of a window and tells where a tall symbol runs past its edge.
 */
#include "server/slots/Board.h"

namespace practice {

std::vector<Cell> Board::cells() const {
    std::vector<Cell> all;
    all.reserve(columns * rows);
    for (int column = 1; column <= columns; ++column)
        for (int row = 1; row <= rows; ++row) all.push_back({column, row});
    return all;
}

bool Board::shows(Symbol symbol, int column) const {
    for (int row = 0; row < rows; ++row)
        if (faces[column - 1][row].symbol == symbol) return true;
    return false;
}

void Board::fill(int column, Symbol symbol) {
    for (int row = 1; row <= rows; ++row) (*this)[{column, row}] = {symbol};
}

// A part has height - part cells above it: part 1 of 3 in row 2 needs two rows there but has one,
// so it is cut. A face of height 0 never is.
bool Board::isCutByTop(Cell cell) const {
    const Face& face = (*this)[cell];
    return face.height - face.part >= cell.row;
}

bool Board::isCutByBottom(Cell cell) const {
    return cell.row + (*this)[cell].part - 1 > rows;
}

}  // namespace practice
