// What stands on the reels. Columns and rows count from 1, and row 1 is the top one.
#pragma once

#include <compare>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace glim {

// Six digits, KKTTNN: the kind, the theme and an index.
using CellId = int;

enum class SymbolKind { plain = 10, wild = 11, bonus = 16, scatter = 19 };

constexpr SymbolKind kindOf(CellId id) {
    return static_cast<SymbolKind>(id / 10000);
}

struct Cell {
    int col = 1;
    int row = 1;

    auto operator<=>(const Cell&) const = default;
};

// One cell's content: "100101", or "101009_2" for the second lowest cell of a tall symbol.
struct CellString {
    CellId id = 0;
    int part = 0;  // 0 for a symbol of one cell

    // Takes a text or a number; throws JsonError.
    static CellString parse(const Json& json);
    bool operator==(const CellString&) const = default;
};

class Board {
public:
    using Column = std::vector<CellString>;

    Board() = default;
    Board(int columns, int rows) : columns_(columns, Column(rows)) {}
    // Throws JsonError unless it has exactly this shape.
    static Board parse(const Json& json, int columns, int rows);

    int columns() const { return static_cast<int>(columns_.size()); }
    int rows() const { return columns_.empty() ? 0 : static_cast<int>(columns_[0].size()); }
    bool contains(Cell cell) const {
        return cell.col >= 1 && cell.col <= columns() && cell.row >= 1 && cell.row <= rows();
    }

    // These throw for a place off the board.
    const Column& column(int col) const { return columns_.at(col - 1); }
    const CellString& operator[](Cell cell) const { return column(cell.col).at(cell.row - 1); }
    CellString& operator[](Cell cell) { return columns_.at(cell.col - 1).at(cell.row - 1); }

    // Column by column, each from the top.
    std::vector<Cell> cells() const;
    std::vector<Cell> cellsOf(CellId id) const;
    bool columnHolds(int col, SymbolKind kind) const;
    bool columnIsAll(int col, CellId id) const;

    bool operator==(const Board&) const = default;

private:
    std::vector<Column> columns_;
};

}  // namespace glim
