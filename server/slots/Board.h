// The symbols that a spin shows.
#pragma once

#include <vector>

namespace practice {

/// Six digits: the kind, the theme and the symbol's number within its kind.
using Symbol = int;

constexpr bool isPlain(Symbol symbol) {
    return symbol / 10'000 == 10;
}

/// Columns and rows count from 1, row 1 on top.
struct Cell {
    int column;
    int row;
};

/// What one cell shows.
struct Face {
    Symbol symbol = 0;
    short part = 0;    // of a tall symbol, from 1 at its bottom; 0 for any other
    short height = 0;  // of a tall symbol
};

struct Board {
    static constexpr int mostColumns = 6;
    static constexpr int mostRows = 4;

    Face& operator[](Cell cell) { return faces[cell.column - 1][cell.row - 1]; }
    const Face& operator[](Cell cell) const { return faces[cell.column - 1][cell.row - 1]; }

    /// Column by column, each from the top.
    std::vector<Cell> cells() const;
    bool shows(Symbol symbol, int column) const;
    void fill(int column, Symbol symbol);

    /// Whether the cell belongs to a tall symbol that reaches beyond that edge of the window.
    bool isCutByTop(Cell cell) const;
    bool isCutByBottom(Cell cell) const;

    int columns = 0;
    int rows = 0;
    Face faces[mostColumns][mostRows];  // a plain array keeps simulations quick in unoptimised builds
};

}  // namespace practice
