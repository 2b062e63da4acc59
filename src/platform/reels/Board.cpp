#include "platform/reels/Board.h"

#include <algorithm>

namespace glim {

CellString CellString::parse(const Json& json) {
    const std::string text = json.isText() ? json.text() : std::to_string(json.integer());
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const bool tall = text.size() == 8 && text[6] == '_' && isDigit(text[7]);
    if ((text.size() != 6 && !tall) || !std::all_of(text.begin(), text.begin() + 6, isDigit)) {
        throw JsonError("a board holds something that is no symbol");
    }
    return {std::stoi(text.substr(0, 6)), tall ? text[7] - '0' : 0};
}

Board Board::parse(const Json& json, int columns, int rows) {
    Board board;
    board.columns_ = json.map([](const Json& column) { return column.map(CellString::parse); });
    const auto whole = [rows](const Column& column) { return std::ssize(column) == rows; };
    if (board.columns() != columns || !std::ranges::all_of(board.columns_, whole)) {
        throw JsonError("a board has the wrong shape");
    }
    return board;
}

std::vector<Cell> Board::cells() const {
    std::vector<Cell> all;
    for (int col = 1; col <= columns(); ++col) {
        for (int row = 1; row <= rows(); ++row) all.push_back({col, row});
    }
    return all;
}

std::vector<Cell> Board::cellsOf(CellId id) const {
    std::vector<Cell> found = cells();
    std::erase_if(found, [&](Cell cell) { return (*this)[cell].id != id; });
    return found;
}

bool Board::columnHolds(int col, SymbolKind kind) const {
    return std::ranges::any_of(column(col),
                               [kind](const CellString& cell) { return kindOf(cell.id) == kind; });
}

bool Board::columnIsAll(int col, CellId id) const {
    return std::ranges::all_of(column(col), [id](const CellString& cell) { return cell.id == id; });
}

}  // namespace glim
