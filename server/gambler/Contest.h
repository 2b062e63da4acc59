// One day of the King of Gamblers: the scores that the simulated rivals post, and where a player's stands
// among them.
#pragma once

#include <vector>

#include "server/world/World.h"

namespace practice {

constexpr int throneCount = 3;

class Contest {
public:
    struct Entry {
        Rival holder;
        Coins score;
    };

    struct Standings {
        /// From 1; 0 for a player without a score.
        int rank = 0;
        /// Best first, the player's own among them. There are always enough for the thrones.
        std::vector<Entry> entries;
    };

    /// The contest of the day in which `time` lies.
    Contest(const World& world, Time time);

    Time end() const { return start_ + 24h; }
    Standings standingsAt(Time time, const Account& player, Coins score) const;

private:
    struct Post {
        Entry entry;
        Time time;
    };

    Time start_;
    std::vector<Post> posts_;  // best first
};

}  // namespace practice
