// All the dealers, and the scenarios that tests have forced on them. It serves the slots and the King of
// Gamblers.
#pragma once

#include <deque>
#include <map>

#include "server/slots/Dealer.h"
#include "server/world/World.h"

namespace practice {

class Pit {
public:
    /// Makes the themes playable.
    explicit Pit(World& world);

    /// Refuses a theme that has none.
    const Dealer& dealerOf(int theme) const;
    /// The replies of the player's next round, which goes on from what their earlier rounds of the theme
    /// left. The first carries the experience of the bet.
    Replies deal(Account& player, const Dealer& dealer, int betNum);
    /// Queues a scenario: each one takes one paid spin.
    void force(const Account& player, std::string scenario);

private:
    struct Script {
        std::deque<std::string> forced;
        bool quiet = false;  // what is not forced loses
    };

    const Scenario* nextScenario(const Account& player, const Dealer& dealer);

    const std::vector<std::unique_ptr<Dealer>> dealers_ = makeDealers();
    Random random_;
    std::map<int, Script> scripts_;  // by uid
};

}  // namespace practice
