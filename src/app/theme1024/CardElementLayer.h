// Twelve face-down cards on Lola's table. Whichever card is turned, the k-th turn shows the k-th value that
// the server dealt; a counter adds them up.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/PickBoard.h"

namespace glim::theme1024 {

class CardElementLayer : public FeatureScreen {
public:
    CardElementLayer();

    // Ends a while after the last card has turned. Gives the sum, before the bet multiplier.
    Task play(std::vector<Coins> values, int picks);

private:
    PickBoard& board_;
    Label& touchNumLabel_;
    Label& sumLabel_;
};

}  // namespace glim::theme1024
