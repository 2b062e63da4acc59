// One round of the pyramid game, as the server has decided it.
#pragma once

#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Units.h"

namespace glim::theme1003 {

// The server's codes, both for a round's award and among the amounts of its board.
enum RewardType { WIN_BET = -1, WIN_ALL = -2, WIN_DOUBLE = -3, WIN_EXIT = -4 };

struct PyramidRound {
    int awardType = WIN_BET;
    Coins winBet = 0;
    std::vector<Coins> curBoard;  // what the items that were not picked show, over and over

    // Throws JsonError.
    static PyramidRound parse(const Json& award);
};

}  // namespace glim::theme1003
