// A theme whose bonus game is one turn of the wheel in its rules. The game's one pick is the sector, from 1.
#pragma once

#include "server/slots/BatchDealer.h"

namespace practice {

class WheelDealer : public BatchDealer {
protected:
    /// Offers a scenario for each sector.
    explicit WheelDealer(int theme);

    Bonus dealBonus(Random& random) const override;
    /// Where a big win cancels the bonus game of the same spin: a spin that shows both, and owes no game.
    void offerBonusWithBig();
    /// Two bonus symbols, on the second and third reels, and none on the fourth, which keeps the player
    /// waiting.
    void offerNearMiss();
    /// The usual reply: the total, and the sector with its prize.
    Json describeBonus(const Bonus& bonus, Coins total) const override;

    std::vector<int> prizes_;  // in sector order

private:
    Odds sectors_;
};

}  // namespace practice
