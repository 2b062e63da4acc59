// A theme whose wins lock and re-spin for as long as they grow. The locked cells fill a meter that awards
// free spins, and every spin and re-spin is a reply of its own.
#pragma once

#include "server/slots/Dealer.h"

namespace practice {

class ChainDealer : public Dealer {
public:
    Round deal(Random& random) const override;
    Replies replies(const Round& round, int betNum) const override;
    int freeSpinAct() const override { return 4; }

protected:
    /// A spin and its re-spins. Only the last one pays, and tells the free spins that the meter awards.
    using Chain = std::vector<Spin>;

    using Dealer::Dealer;

    Chain dealChain(const Reels& reels, Board board, Random& random) const;
    /// Plays `count` free spins and those that they add. `next` is told each one's number, from 1.
    static std::vector<Spin> dealFreeSpins(int count, const std::function<Chain(int number)>& next);
    bool winsBonus(const Spin& spin) const { return reels_.completes(spin.board, rules.bonus); }

private:
    Reply stepReply(Ask ask, const Spin& spin, int betNum) const;

    const std::vector<int> meter_ = integers(rules.file["meter"]);
    const std::vector<int> awards_ = integers(rules.file["meterAwards"]);
};

}  // namespace practice
