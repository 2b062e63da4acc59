/*
 * Loads a theme's paytable once, already turned into coins, and prices boards from it. The
 * constructor fills the lines and pays that pay() looks up by symbol number and run length;
 * winningCells() then reads the lines that pay() left in the spin, so it must run after it.
 */
#include "server/slots/Rules.h"

#include <algorithm>

namespace practice {
namespace {

// In total bets.
constexpr int bigWinFrom = 15;
constexpr int megaWinFrom = 35;

}  // namespace

std::vector<int> integers(const Json& list) {
    return list.map([](const Json& item) { return item.integer(); });
}

Rules::Rules(const Json& file)
    : file(file),
      columns(file["columns"].integer()),
      rows(file["rows"].integer()),
      baseBet(file["baseBet"].integer()),
      bets(integers(file["bets"])),
      wild(file["wild"].integer()),
      doubleWild(file["doubleWild"].integer(0)),
      bonus(file["bonus"].integer(0)),
      scatter(file["scatter"].integer(0)) {
    for (const Json& rowsOfLine : file["lines"].items()) {
        Line& line = lines_.emplace_back();
        // The file counts rows from 1 and the stored lines from 0; cellOn() adds the 1 back.
        for (int column = 0; column < columns; ++column) line.rows[column] = rowsOfLine[column].integer() - 1;
    }
    // The lines must be read by now, as the bet is divided among them. A base bet of 50 on 25
    // lines makes 2 a line, so a pay of 100 is kept as 200 coins.
    const int lineBet = baseBet / lineCount();
    for (const auto& [symbol, pays] : file["pays"].members()) {
        const Symbol id = std::stoi(symbol);
        // Symbol 100206 has number 6. The scatter's row, 100, is one that no remainder can reach,
        // so its pays never mix with a plain symbol's.
        const int number = id == scatter ? scatterRow : id % symbolNumbers;
        for (const auto& [length, pay] : pays.members())
            pays_[number][std::stoi(length)] = pay.integer() * lineBet;
        if (id == scatter) {
            scatterOnLines_ = true;
        } else {
            bestNumber_ = std::max(bestNumber_, number);
        }
    }
}

void Rules::pay(Spin& spin) const {
    spin.lines.clear();
    spin.win = 0;
    const Line* const lines = lines_.data();
    for (int index = 0, count = lineCount(); index < count; ++index) {
        Symbol symbol = 0;
        int length = 0, leadingWilds = 0, factor = 1;
        for (; length < columns; ++length) {
            const Symbol shown = spin.board.faces[length][lines[index].rows[length]].symbol;
            if (shown == wild || shown == doubleWild) {
                if (!symbol) ++leadingWilds;
                if (shown == doubleWild) factor = 2;
            } else if (!symbol && (isPlain(shown) || (shown == scatter && scatterOnLines_))) {
                // The first symbol that is not wild decides what the line pays as; 0 means none
                // yet. One that cannot pay on a line ends the run in the branch below.
                symbol = shown;
            } else if (shown != symbol) {
                break;
            }
        }
        // Wilds that open a line may be worth more as the best symbol than as the one that follows them.
        const int asSymbol = pays_[symbol == scatter ? scatterRow : symbol % symbolNumbers][length];
        // For wild, wild, 100203, then another symbol, this compares three of number 3 with two of
        // the best. If the wilds are worth more, the line is recorded with length 2, so only their
        // cells are listed as winning; a tie keeps the longer run.
        const int asBest = pays_[bestNumber_][leadingWilds];
        if (!asSymbol && !asBest) continue;
        spin.lines.push_back({index, asBest > asSymbol ? leadingWilds : length});
        // Several double wilds on a line still only double it.
        spin.win += std::max(asSymbol, asBest) * factor;
    }
}

WinSize Rules::sizeOf(int win) const {
    // Tested from the top down: at a base bet of 50, big starts at 750 coins and mega at 1750.
    if (win >= megaWinFrom * baseBet) return WinSize::mega;
    if (win >= bigWinFrom * baseBet) return WinSize::big;
    return win > 0 ? WinSize::small : WinSize::nothing;
}

std::vector<Cell> Rules::winningCells(const Spin& spin) const {
    std::vector<Cell> cells;
    for (const LineWin& win : spin.lines)
        for (int column = 1; column <= win.length; ++column) cells.push_back(cellOn(win.line, column));
    return cells;
}

}  // namespace practice
