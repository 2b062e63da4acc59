// The token bonus's second screen: twelve baskets on a woodpile, of which the player opens as many as the
// coin said. Whichever basket is opened, the k-th opening shows the k-th prize that the server dealt, and the
// score counts it up before the next may be opened; the rest then open grey on what they would have held.
#pragma once

#include "app/layer/common/CountUp.h"
#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/PickBoard.h"
#include "platform/ui/Layout.h"

namespace glim::theme1020 {

class TokenGame : public FeatureScreen {
public:
    // `others` are what the baskets that are not opened show, in their order.
    explicit TokenGame(std::vector<Coins> others);

    // One pick for each prize. Ends 3 s after the rest have opened.
    Task play(std::vector<Coins> prizes);
    Coins score() const { return board_.sum(); }

private:
    Task countTo(Coins sum);

    Layout& layout_;
    Label& winlabel_;
    Label& timelabel_;
    PickBoard& board_;
    CountUp score_;
};

// The picture of a prize: one of four at random, or the chest for the largest.
std::string prizePicture(Coins prize);

}  // namespace glim::theme1020
