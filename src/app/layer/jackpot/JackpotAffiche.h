// Tells of another player's jackpot, in the top right corner, for five seconds. Play goes on beneath it.
#pragma once

#include "platform/core/Json.h"
#include "platform/ui/Layout.h"

namespace glim {

struct JackpotWinner {
    Coins winJackPot;
    std::string name;
    int vipLevel;
    std::string picture;

    // Throws JsonError.
    static JackpotWinner parse(const Json& param);
};

class JackpotAffiche : public Layout {
public:
    explicit JackpotAffiche(const JackpotWinner& winner);
};

}  // namespace glim
