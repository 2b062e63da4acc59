// A round as the client gets it: replies that wait, in order, for their requests.
#pragma once

#include <deque>

#include "server/slots/Rules.h"
#include "server/world/Account.h"

namespace practice {

enum class Ask { spin, bonusGame, freeSpins };

struct Reply {
    /// Grants the reply's experience; returns its fields with the player's coins and level as they then are.
    Json deliver(Account& player) const;

    Ask ask;
    Coins win;  // credited when the reply is sent
    Json fields;
    std::int64_t exp = 0;
    bool levelsUp = false;  // only in a scenario
    Coins shownLater = 0;  // of the win: left out of the balance that it names, for the client adds it itself
};

using Replies = std::deque<Reply>;

Coins totalWin(const Replies& replies);

Json describe(const Board& board);
Json describe(const std::vector<Cell>& cells);
/// The "bigWin" field.
Json describe(WinSize size);
/// A prize of a bonus game, before the bet multiplier.
Json describeAward(int value);
Json describeAwards(const std::vector<int>& values);

}  // namespace practice
