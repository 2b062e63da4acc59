// The stone game as the server has decided it: five rows of five stones, and the award of each row's pick.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Units.h"

namespace glim::theme1008 {

enum AwardType { WIN_BET = 1, WIN_ALL = 2, WIN_END = 3 };

struct StoneAward {
    int awardType = WIN_BET;
    Coins betNum = 0;  // a win-all and an end stone carry one too, because a win-all adds up its whole row
    int index = 0;     // of a pick: its place in its row's list, from 1
};

constexpr int stageCount = 5;

struct StoneRows {
    Coins winTotleBet = 0;
    std::vector<StoneAward> winAwards;  // one a row that is played, from the first
    std::array<std::vector<StoneAward>, stageCount> stages;

    // Throws JsonError.
    static StoneRows parse(const Json& result);

    // What the pick at that stage, from 1, adds to the score.
    Coins winOf(int stage) const;
    // The awards of the stones that were not picked: the row's list without the pick.
    std::vector<StoneAward> othersOf(int stage) const;
};

}  // namespace glim::theme1008
