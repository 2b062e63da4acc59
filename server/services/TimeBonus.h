// The two-hourly bonus: two coin wheels, a multiplier wheel and a seven-day streak.
#pragma once

#include "server/world/World.h"

namespace practice {

class TimeBonus {
public:
    explicit TimeBonus(World& world);

private:
    std::chrono::seconds timeLeft(Account& player) const;
    int advanceStreak(Account& player) const;
    Json collect(Account& player);

    World& world_;
    Random random_;
};

}  // namespace practice
