// A theme's grid, bets, lines and paytable, read from its file in server/rules/.
#pragma once

#include <string_view>
#include <vector>

#include "server/slots/Round.h"
#include "server/world/Types.h"

namespace practice {

enum class WinSize { nothing, small, big, mega };

/// The text of a theme's rules file, which the build compiles in.
std::string_view rulesText(int theme);

std::vector<int> integers(const Json& list);

class Rules {
public:
    explicit Rules(const Json& file);

    /// Works out the spin's lines and win from its board.
    void pay(Spin& spin) const;
    WinSize sizeOf(int win) const;
    int lineCount() const { return static_cast<int>(lines_.size()); }
    Cell cellOn(int line, int column) const { return {column, lines_[line].rows[column - 1] + 1}; }
    /// A cell is listed once for each line that it wins on.
    std::vector<Cell> winningCells(const Spin& spin) const;

    const Json file;  // for the keys that are a theme's own
    const int columns;
    const int rows;
    const int baseBet;
    const std::vector<int> bets;  // multipliers of the base bet

    // 0 where the theme has none.
    const Symbol wild;
    const Symbol doubleWild;
    const Symbol bonus;
    const Symbol scatter;

private:
    static constexpr int symbolNumbers = 100;
    // A scatter with pays of its own also pays on a line, and wilds stand in for it there.
    static constexpr int scatterRow = symbolNumbers;

    struct Line {
        int rows[Board::mostColumns];  // from 0
    };

    std::vector<Line> lines_;
    int pays_[symbolNumbers + 1][Board::mostColumns + 1] = {};  // coins by a symbol's number and the length
    int bestNumber_ = 0;
    bool scatterOnLines_ = false;
};

}  // namespace practice
