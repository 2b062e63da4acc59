// A theme whose paid spins may end on a pick of three: the win doubled, the win five times over, or every
// cell of one plain symbol counted as wild. The rules' `cake` says how often, and which type by weight.
#pragma once

#include "server/slots/BatchDealer.h"

namespace practice {

class CakeDealer : public BatchDealer {
public:
    /// Only a paid spin that shows nothing else may bring the pick, so that no two shows come at once.
    Round deal(Random& random) const override;
    /// The reply shows the board's own win as the spin's result, and the award in `addBoard` beside it.
    Replies replies(const Round& round, int betNum) const override;

protected:
    explicit CakeDealer(int theme) : BatchDealer(theme) {}

    /// A scenario of that type, whose whole win is of that size.
    void offerCake(std::string name, Cake::Type type, WinSize size, LevelUp levelUp = LevelUp::no);

private:
    // Leaves the spin as it was where that type would add nothing.
    void bake(Spin& spin, Cake::Type type, Random& random) const;

    const int cakeOneIn_ = rules.file["cake"]["oneIn"].integer();
    const Odds cakeTypes_{rules.file["cake"]["types"]};
};

}  // namespace practice
