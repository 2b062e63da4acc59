// The second stage of the token game: twelve stalls behind their curtains. Whichever stall is opened k-th
// shows the k-th value that the server dealt, and a total counts up by it; once the picks are spent, the
// other stalls open grey on values of their own.
#pragma once

#include "app/layer/common/CountUp.h"
#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/PickBoard.h"

namespace glim::theme1013 {

class TokenGameLayer : public FeatureScreen {
public:
    static constexpr int stalls = 12;

    explicit TokenGameLayer(std::vector<Coins> others);

    // Ends a while after the other stalls have opened.
    Task play(std::vector<Coins> picks);

private:
    Task count(Coins from, Coins to);

    Layout& layout_;
    PickBoard& board_;
    Label& total_;
    Label& picksLeft_;
    CountUp shown_;
};

}  // namespace glim::theme1013
