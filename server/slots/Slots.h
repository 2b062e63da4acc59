// Play for coins: "enterslot", "spin" and "bonusGame".
//
// A paid spin decides its whole round, and each prize is credited with the reply that shows it. What a player
// walks away from (prizes, experience and the levels that it reaches) is credited in one go when they next
// enter the lobby or a theme or pay for a spin, also after a restart, and that reply says what it paid.
// Logging in again changes nothing, so a round goes on over a lost connection.
#pragma once

#include <map>
#include <optional>

#include "server/slots/Pit.h"

namespace practice {

/// What was paid of a round that its player did not see to its end.
struct PaidRound {
    int theme = 0;
    Coins win = 0;
    Coins levelAward = 0;
};

class Slots {
public:
    Slots(World& world, Pit& pit);

private:
    /// The replies of a round that the client has not asked for yet.
    struct OpenRound {
        int theme = 0;
        int betNum = 0;
        Replies replies;
    };

    Json enter(const Request& request);
    Json spin(const Request& request);
    Json freeSpins(const Request& request);
    /// Sends the next reply of the open round; refuses unless that is what the request asks for.
    Json resume(const Request& request, Ask ask);
    bool isDue(const Request& request, Ask ask);
    const Dealer& dealerFor(const Request& request) const;
    std::optional<PaidRound> payAbandonedRound(Account& player);

    World& world_;
    Pit& pit_;
    std::map<int, OpenRound> rounds_;  // by uid
};

}  // namespace practice
