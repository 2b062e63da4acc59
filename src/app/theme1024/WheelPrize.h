// What the wheel's reply decides: a segment, and the prize that it leads to.
#pragma once

#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Units.h"

namespace glim::theme1024 {

struct WheelPrize {
    static constexpr int segments = 8;
    enum class Kind { coins, freeSpins, cards };

    Kind kind = Kind::coins;
    int segment = 1;
    int count = 0;             // free spins or picks
    Coins base = 0;            // the coins before the bet multiplier
    Coins total = 0;           // at the bet multiplier
    std::vector<Coins> cards;  // what the picks show in turn; it may run out before the picks do

    // Throws JsonError.
    static WheelPrize parse(const Json& result, int betNum);
};

}  // namespace glim::theme1024
