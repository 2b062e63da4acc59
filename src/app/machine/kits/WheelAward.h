// What a prize wheel's bonus reply names: the sector that the wheel stops on, and its prize.
#pragma once

#include "app/machine/SpinReply.h"

namespace glim {

struct WheelAward {
    int index = 1;     // the sector, from 1
    Coins betNum = 0;  // its prize, before the bet multiplier

    // From a reply's `winBonusAward`; an index off the wheel counts on round it. Throws JsonError.
    static WheelAward parse(const Json& json, int sectors);
};

}  // namespace glim
