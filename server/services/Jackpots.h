// The progressive jackpots: pools fed by qualifying bets and by the rivals, and won by either.
#pragma once

#include <map>

#include "server/world/World.h"

namespace practice {

class Jackpots {
public:
    explicit Jackpots(World& world);

private:
    Json describePools(const Account& player) const;
    void tick();
    void draw(Account& player, const PaidSpin& spin);
    void payIfDue(Account& player);
    void letRivalWin(int theme);
    /// Returns what was in it.
    Coins emptyPool(int theme);
    void setPool(int theme, Coins coins);
    void pushPool(int theme);

    World& world_;
    Random random_;
    std::map<int, Coins> pools_;  // by theme
    std::optional<Time> nextGrowth_;
    int growthsUntilRivalWins_;
};

}  // namespace practice
