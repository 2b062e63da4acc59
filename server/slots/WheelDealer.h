// A theme whose bonus game is one turn of the wheel in its rules. The game's one pick is the sector, from 1.
#pragma once

#include "server/slots/BatchDealer.h"

namespace practice {

class WheelDealer : public BatchDealer {
protected:
    /// Offers a scenario for each sector.
    explicit WheelDealer(int theme);

    Bonus dealBonus(Random& random) const override;

    std::vector<int> prizes_;  // in sector order

private:
    Odds sectors_;
};

}  // namespace practice
