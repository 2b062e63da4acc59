// The way into a jackpot theme: the player chooses one of the two bets that qualify.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/common/ThemeGate.h"
#include "platform/core/Json.h"

namespace glim {

// One entry of the hall's `jackPotPools`. The bets are total bets.
struct JackpotPool {
    int mapId;
    Coins betPool;
    Coins showJoinMaxBet;
    Coins showJoinMinBet;
    Coins showMaxBet;  // these two do not qualify, and are only shown
    Coins showMinBet;

    // Throws JsonError.
    static JackpotPool parse(const Json& entry);
};

class JackpotReadyLayer : public Window {
public:
    // The theme's title will start from `poolnum`, the pool that the badge shows now.
    JackpotReadyLayer(ThemeGate& lobby, const JackpotPool& jpdata, Coins poolnum);
};

}  // namespace glim
