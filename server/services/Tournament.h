// One round of a theme's tournament: who stands where, and what each place wins. The score is coins bet.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/world/World.h"

namespace practice {

struct Entrant {
    Coins score;
    std::string name;
    std::optional<std::string> picture;
    int vipLevel;
    int uid;  // 0 for a rival
};

struct Prize {
    Coins coins;
    int points;
};

struct Standings {
    static constexpr int placesPaid = 10;

    std::vector<Entrant> entrants;  // best first
    Coins pool;
    int points;

    /// Places count from 1; 0 for a player who is not ranked.
    int placeOf(const Account& player) const;
    Prize prizeFor(int place) const;
};

struct Tournament {
    static constexpr std::chrono::seconds length = 1h;

    int theme;
    int round;
    Time endsAt;
    std::map<int, Coins> scores;  // by uid

    /// The points that this round shares out beside its coins; mostly 0.
    int points() const;
    std::chrono::seconds timeLeft(Time now) const;
    /// The rivals' scores follow from the seed and the clock, so they need no saving.
    Standings standings(World& world) const;

    Json toRecord() const;
    static Tournament fromRecord(const Json& record);
};

}  // namespace practice
