// The wheel of eight segments, with Lola beside it. Clockwise from the pointer the prizes take turns: 5 free
// spins, 3000, 10 free spins, 4000, 5 cards, 5000, 9 cards, 2000.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/theme1024/WheelPrize.h"

namespace glim::theme1024 {

class TurntableLayer : public FeatureScreen {
public:
    TurntableLayer();

    // Waits for the player's press, however long. Ends when the prize has been on show for a while.
    Task play(const WheelPrize& prize);

private:
    Sprite& wheel_;
    Armature& girl_;
    Label& winLabel_;
};

}  // namespace glim::theme1024
