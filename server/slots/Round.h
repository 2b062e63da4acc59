// Everything that one bet wins, decided at once. Amounts are coins at the bet multiplier 1.
#pragma once

#include <optional>
#include <vector>

#include "server/slots/Board.h"

namespace practice {

struct LineWin {
    int line;    // index into the theme's lines
    int length;  // the leading cells that count
};

/// A pick of one of three after a paid spin (cakes, baskets): its win multiplied by the lower or the higher
/// of the theme's two multiples, or one plain symbol counted as wild. The spin's `win` and `lines` are then
/// those of the award, and these what the board pays by itself.
struct Cake {
    enum class Type { lowerMultiple = 1, higherMultiple = 2, wild = 3 };

    Type type;
    Symbol wild = 0;
    std::vector<LineWin> plainLines;
    int plainWin = 0;
};

struct Spin {
    int longestLine() const;

    Board board;
    std::vector<LineWin> lines;
    int win = 0;

    std::vector<Cell> laidWilds;  // those of the board's wilds that an event brought
    bool wildEvent = false;       // the event is announced, also where it brought none
    std::vector<Cell> stars;
    bool locks = false;  // a re-spin follows
    int power = 0;       // the lit segments of the meter
    int freeSpinsToCome = 0;
    std::vector<Cell> stickyWilds;  // cells that turn wild for the free spins that follow
    std::optional<Cake> cake;
    // The board as the reels stop on it, where an event then turns some of its symbols into what `board` pays
    // by.
    std::optional<Board> shown;
    std::vector<Board> replayed;  // the boards shown before this one in turn, the paid one first
};

/// One choice in a bonus game: what it brought, and what the choices not taken held.
struct Pick {
    int value;
    std::vector<int> others;
};

struct Bonus {
    std::vector<Pick> picks;
    int win = 0;
};

struct Round {
    int win() const;

    std::vector<Spin> spins;  // the paid spin, then its re-spins
    std::optional<Bonus> bonus;
    std::vector<Spin> freeSpins;
    bool freeSpinsFromBonus = false;  // they are one of its prizes, not a show of their own
    int pool = 0;                     // the prize pool that the player's bonus game pays from
};

int totalWin(const std::vector<Spin>& spins);

}  // namespace practice
